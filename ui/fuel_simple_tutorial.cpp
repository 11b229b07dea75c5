/*
 * Before the base class shows the hint, asks one process-wide source for a record and copies its
 * localized text and its sprite into whichever widgets are wired.
 */
#include "ui/fuel_simple_tutorial.h"

#include "core/text_localization.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace {
// A function-local static is constructed on first use, so a source can be installed however early
// registration runs.
FuelSimpleTutorial::RecordSource& Source() {
  static FuelSimpleTutorial::RecordSource source;
  return source;
}
}  // namespace

void FuelSimpleTutorial::SetRecordSource(RecordSource source) { Source() = std::move(source); }

void FuelSimpleTutorial::Describe(engine::Fields& f) {
  SimpleTutorialUI::Describe(f);
  f("messageText", messageText);
  f("image", image);
}

void FuelSimpleTutorial::Show() {
  if (const RecordSource& source = Source()) {
    const Record record = source();
    if (messageText) messageText->text = TextLocalization::Localize(record.pickUpTutorialID);
    if (image) image->sprite = record.pickUpTutorialImage;
  }
  SimpleTutorialUI::Show();
}
