#pragma once
// The scene's skid marks: a ring of mark sections that wheels add while they slip; a section
// whose last index is -1 starts a new strip, otherwise it joins the previous section.
#include <vector>

#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"

class Vexa_Skidmarks final : public engine::Behaviour {
 public:
  struct MarkSection {
    engine::Vector3 position;
    engine::Vector3 normal;
    float intensity = 0;
    int lastIndex = -1;
  };

  int maxMarks = 1024;
  float markWidth = 0.35f;
  float groundOffset = 0.02f;

  /// The scene's manager: the first one found, or a new one made on first use.
  static Vexa_Skidmarks* Instance();

  /// Adds a section and answers its index; an intensity below 0 adds nothing and answers -1.
  int AddSkidMark(const engine::Vector3& position, const engine::Vector3& normal, float intensity, int lastIndex);

  const std::vector<MarkSection>& Sections() const { return sections_; }
  int NumMarks() const { return numMarks_; }
  /// Whether the strip geometry waits to be rebuilt after this frame.
  bool NeedsRebuild() const { return updated_; }

  void Describe(engine::Fields& f) override;
  void LateUpdate() override;

 private:
  std::vector<MarkSection> sections_;
  int numMarks_ = 0;
  bool updated_ = false;
};
