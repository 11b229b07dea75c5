/*
 * Declares the setters through which a preview reaches a car: parts picked by index, discs,
 * clearance and camber given as fractions, the plate as text, and integer tear values for
 * performance parts. It holds no state, and a concrete implementation must define every setter.
 */
#pragma once
// What the car service previews on a car's shape, plate, kits and performance parts.
#include <string>

class ICarServiceCommon {
 public:
  // Virtual, so that an implementation can be destroyed through a pointer to this interface.
  virtual ~ICarServiceCommon() = default;
  virtual void SetWheel(int index) = 0;
  // No range is stated for the fractions; turning them into real sizes is left to the
  // implementation.
  virtual void SetWheelDiscSize(int wheelIndex, float fraction) = 0;
  virtual void SetFrontClirrens(float fraction) = 0;
  virtual void SetRearClirrens(float fraction) = 0;
  virtual void SetFrontCamber(float fraction) = 0;
  virtual void SetRearCamber(float fraction) = 0;
  virtual void SetCarNumber(const std::string& text) = 0;
  virtual void SetDoors(int index) = 0;
  virtual void SetSpoiler(int index) = 0;
  virtual void SetPoliceFlasher(int index) = 0;
  virtual void SetMainStroboscope(int index) = 0;
  virtual void SetSecondaryStroboscope(int index) = 0;
  virtual void SetRearStroboscope(int index) = 0;
  virtual void SetRepair() = 0;
  virtual void SetPistonsTear(int tear) = 0;
  virtual void SetCylindersTear(int tear) = 0;
  virtual void SetClutchTear(int tear) = 0;
  virtual void SetGearBoxTear(int tear) = 0;
  virtual void SetExhaustTear(int tear) = 0;
  virtual void SetFuelSystemTear(int tear) = 0;
  virtual void SetAirSystemTear(int tear) = 0;
  virtual void SetTurboTear(int tear) = 0;
  virtual void SetBrakesTear(int tear) = 0;
  virtual void SetWeightReduction(int tear) = 0;
};
