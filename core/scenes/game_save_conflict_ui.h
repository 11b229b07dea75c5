#pragma once
// The dialog in which the player settles a conflict between the local and the cloud record: each
// side shows its car, coins, blueprints and the two times, and its button applies that record.
#include <string>

#include "core/game_data.h"
#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

class GameSaveConflictUI final : public engine::Behaviour {
 public:
  /// One side of the dialog.
  struct UIConfig {
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> carName;
    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Text> blueprints;
    engine::Ref<engine::Text> lastSave;
    engine::Ref<engine::Text> created;
    engine::Ref<engine::Button> button;
    void Describe(engine::Fields& f);
  };

  engine::Ref<GUIGroup> ui;
  UIConfig local;
  UIConfig cloud;

  void Describe(engine::Fields& f) override;

  /// Opens the dialog with both records.
  void Show(const GameData& localRecord, const GameData& cloudRecord);
  /// Fills one side from a record; a field that cannot be shown reads "Error".
  void Apply(UIConfig& config, const GameData& record);
  /// Closes the dialog and resolves the conflict with the record; only the first choice counts.
  void ResolveConflict(const GameData& record);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// A money entry of a record as the dialog shows it: the decoded balance (an empty entry counts
  /// as the default), or "Error".
  static std::string MoneyText(const GameData& record, const std::string& key, int defaultValue);

 private:
  void OnConflictDetected(const GameData& localRecord, const GameData& cloudRecord);
  bool resolved = false;
};
