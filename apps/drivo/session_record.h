#pragma once
// A recorded session: the settings it ran with, the store as it started, and for every frame
// the input fed before it and the state hash after it. The file is JSON lines: one header line
// {"drivo":"record","version":1,"seed":..,"fps":..,"seconds":..,"clock":..,"store":[..]} and one line per
// frame {"frame":n,"input":[..],"hash":".."} ("input" only when the frame had some), written as
// the run goes so that a run cut short still leaves its frames so far.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "apps/drivo/frame_input.h"
#include "engine/store/key_value_store.h"

namespace drivo {

class SessionRecord {
 public:
  using StoredValue = std::pair<std::string, std::variant<int, float, std::string>>;
  struct Frame {
    FrameInput input;
    std::string hash;
  };

  int seed = 0;
  float frameRate = 60;
  /// Game seconds the run was allowed.
  float seconds = 60;
  /// The calendar time when the run started, in ticks (GameTimer); the run's calendar clock
  /// goes on from it with the frames' real time, so saves stamp the same times in a replay.
  std::int64_t clock = 0;
  /// The store when the run started, in key order.
  std::vector<StoredValue> store;
  /// Frame 1 first.
  std::vector<Frame> frames;

  /// The store's contents, for a new record.
  static std::vector<StoredValue> Snapshot(const engine::KeyValueStore& store);
  /// Writes the recorded contents into a store as one change; false (logged by the store) when
  /// it cannot.
  bool RestoreStore(engine::KeyValueStore& store) const;

  /// The header line of the file (without the line break).
  std::string HeaderLine() const;
  /// The line of one frame (1-based), without the line break.
  static std::string FrameLine(int frame, const Frame& f);

  /// Reads a record file; nothing, with the reason in error ("line 3: no hash"), when the file
  /// cannot be read or is not a record.
  static std::optional<SessionRecord> Read(const std::filesystem::path& path, std::string& error);
};

}  // namespace drivo
