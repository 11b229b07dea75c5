#pragma once
// Where and when a car can be refuelled: whether its filler is open, where a gas station's pistol
// goes, the filler's thumb, and the message shown while the filler is closed.
#include <string>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "ui/popup_config.h"

namespace engine {
class Transform;
}

class ButtonThumb;
class CarPart;
class CarPartThumb;

class Tank : public engine::Behaviour {
 public:
  /// One filler: its thumb and the place where the pistol sits.
  struct TankObjects {
    engine::Ref<ButtonThumb> thumb;
    engine::Ref<engine::Transform> pistolPosition;

    /// The thumb's object is active exactly while no pistol sits in the filler.
    void CheckPistol() const;
    /// The thumb when it is a car-part thumb, else none.
    CarPartThumb* Thumb() const;
    void Describe(engine::Fields& f);
  };

  /// Shown while the filler is closed.
  PopupConfig::Type messageID = PopupConfig::Type::OPEN_OIL_TANK;

  virtual bool IsOpened() const = 0;
  /// Shows each filler's thumb exactly while no pistol sits in it.
  virtual void CheckPistol() = 0;
  /// Where the pistol goes (the filler nearest to pistol when there are several); none without one.
  virtual engine::Transform* PistolPosition(const engine::Transform* pistol) = 0;
  /// The filler's car-part thumb, or none.
  virtual CarPartThumb* Thumb() const = 0;
  PopupConfig::Type MessageID() const { return messageID; }

  void Describe(engine::Fields& f) override;

 protected:
  /// One log line naming the tank, what it lacks and what follows from it.
  void ReportMissing(const std::string& what, const char* consequence) const;
  /// What a filler lacks of its flap and pistol place, comma-separated; empty when it has both.
  static std::string MissingOf(const CarPart* flap, const TankObjects& filler);
  /// The consequence of lacking a part the filler needs.
  static constexpr const char* kReadsClosed = "it reads closed, with no pistol place and no thumb";
};
