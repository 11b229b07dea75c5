#pragma once
// The category of a map marker: the map legend's filters hide and show a whole category.
// Markers of None belong to no filter.
#include <iterator>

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

/// The designation's name as stored keys spell it ("Garage"); "None" for an unknown value.
inline const char* MapDesignationName(MapDesignation designation) {
  static constexpr const char* NAMES[] = {
      "None",   "Home",         "Garage",    "GasStation", "Showroom", "Service",      "Carsharing", "CarSell",
      "DailyEvent", "FreeRideOnline", "Circle", "Sprint", "Drag", "TimeTrial", "Mafia", "Police",
      "Taxi",   "Parking",      "Outlaw",    "PaintService", "SoundService", "CarWash"};
  const int i = static_cast<int>(designation);
  return i >= 0 && i < static_cast<int>(std::size(NAMES)) ? NAMES[i] : "None";
}
