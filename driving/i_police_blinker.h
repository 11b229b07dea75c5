#pragma once
// A car's police light bar as driving/ sees it. The light bar itself lives in crime_missions/
// and derives from this; the in-car display reads the first bar's lights, the play-scene driver
// and the car manager switch both flags. Found on a car with GetComponentsInChildren<IPoliceBlinker>.
class IPoliceBlinker {
 public:
  virtual ~IPoliceBlinker() = default;

  /// The lights should flash.
  bool IsActive = false;
  /// The siren should sound.
  bool SoundActive = false;
};
