#pragma once
// The category of a map marker: the map legend's filters hide and show a whole category.
// Markers of None belong to no filter.
enum class MapDesignation {
  None = 0,
  Home = 1,
  Garage = 2,
  GasStation = 3,
  Showroom = 4,
  Service = 5,
  Carsharing = 6,
  CarSell = 7,
  DailyEvent = 8,
  FreeRideOnline = 9,
  Circle = 10,
  Sprint = 11,
  Drag = 12,
  TimeTrial = 13,
  Mafia = 14,
  Police = 15,
  Taxi = 16,
  Parking = 17,
  Outlaw = 18,
  PaintService = 19,
  SoundService = 20,
  CarWash = 21,
};
