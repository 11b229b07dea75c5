// Two real drivo processes against a real drivo-rooms in lockstep: both start fresh, join the
// private room "race", see each other's car and plate (Bob's masked where shown), Ann's signal and
// horn reach Bob, race "race_400" for the 1000-coin stake (Ann drives, Bob waits) and leave, each
// back in an offline car where the online one stood. Played twice, each player's timeline and save
// come out the same.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/game_data.h"
#include "engine/reflect/json.h"
#include "engine/store/key_value_store.h"
#include "tests/play/play_test_support.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A child process writing its output to a file.
pid_t Spawn(std::vector<std::string> args, const fs::path& out) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The game-time stamped lines of a run's log.
std::vector<std::string> Timeline(const fs::path& log) {
  std::vector<std::string> out;
  static const std::regex stamped(R"(^\[[0-9.]+ s\] .*)");
  for (const std::string& line : play_test::Lines(log))
    if (std::regex_match(line, stamped)) out.push_back(line);
  return out;
}

// A player's script with the room key of this test.
fs::path Script(const fs::path& dir, const std::string& name) {
  engine::Json script = engine::Json::parse(Text(fs::path(DRIVO_DATA_DIR) / "scripts" / name));
  for (engine::Json& step : script["steps"])
    if (step.value("type", "") == "OnlineCanvas/Dialog/Panel/Private/Key") step["text"] = "race";
  const fs::path out = dir / name;
  std::ofstream(out) << script.dump(1);
  return out;
}

struct Play {
  std::string ann, bob;
  int annCode = -1, bobCode = -1;
};

// One play of the pair in `dir`: the server on a free port, both players at once, fresh saves.
Play PlayPair(const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir / "save_a");
  fs::create_directories(dir / "save_b");
  const pid_t server = Spawn({DRIVO_ROOMS_BIN, "--port", "0", "--seed", "0", "--lockstep", "2"}, dir / "rooms.log");
  std::smatch m;
  std::string port;
  static const std::regex listening(R"(drivo-rooms listening on .*:([0-9]+))");
  for (int i = 0; i < 100 && port.empty(); ++i) {
    const std::string text = Text(dir / "rooms.log");
    if (std::regex_search(text, m, listening)) port = m[1];
    else std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  Play play;
  if (port.empty()) {
    kill(server, SIGTERM);
    Wait(server);
    return play;
  }
  const auto player = [&](const char* save, const char* slot, const char* script, const char* log) {
    return Spawn({DRIVO_BIN, "--data", DRIVO_DATA_DIR, "--seed", "0", "--seconds", "300", "--rooms", "127.0.0.1:" + port,
                  "--save", (dir / save).string(), "--lockstep", slot, "--script", Script(dir, script).string()},
                 dir / log);
  };
  const pid_t ann = player("save_a", "0", "online_a.json", "ann.log");
  const pid_t bob = player("save_b", "1", "online_b.json", "bob.log");
  play.annCode = Wait(ann);
  play.bobCode = Wait(bob);
  kill(server, SIGTERM);
  Wait(server);
  play.ann = Text(dir / "ann.log");
  play.bob = Text(dir / "bob.log");
  return play;
}

// The stored record without its times.
std::string SaveWithoutTimes(const fs::path& saveDir) {
  auto store = engine::KeyValueStore::Open(saveDir);
  if (!store) return {};
  // Besides the save times, a mission's finish is stamped with the calendar time.
  const std::string record = std::regex_replace(store->GetString(GameData::FILE_NAME), std::regex(R"re("(lastSave|firstLaunch)":-?\d+)re"), "");
  return std::regex_replace(record, std::regex(R"re(("key":"[a-z_]+_finished","value":)-?\d+)re"), "$1?");
}

TEST(OnlineTwoPlayers, TwoProcessesJoinARoomRaceForTheStakeAndRepeatInLockstep) {
  const fs::path root = fs::temp_directory_path() / ("drivo_online_" + std::to_string(getpid()));
  const Play first = PlayPair(root / "first");
  ASSERT_EQ(first.annCode, 0) << first.ann;
  ASSERT_EQ(first.bobCode, 0) << first.bob;
  struct Case {
    const char* player;
    const std::string& log;
    std::vector<std::string> lines;
    // Where the online car was left (past the finish, or at the start place), and how far the
    // offline car may roll on in a second from there (Ann's creeps on after braking).
    float nearX, nearZ, within, roll;
    // The fastest the script drives (100 and 50 km/h): freezing the car at its start place is no speed.
    float topSpeed;
  };
  const Case cases[] = {
      {"Ann", first.ann,
       {"to read \"2 / 8\") done", "Instantiate car_priora(Clone)_Bob the Noob[2]",
        // Bob's nickname is masked on his plate.
        "Online: car_priora(Clone)_Bob the Noob[2] plate \"Bob the N***\"",
        "to read \"no, you i****\") done", "Mission ended: SUCCESS (race_400)",
        "(wait for widget OnlineCanvas/Main/RaceScreen/Won) done", "Stored coins: 6000"},
       230, 0, 30, 1.5f, 110},
      {"Bob", first.bob,
       {"to read \"2 / 8\") done", "Instantiate car_priora(Clone)_Ann[1]",
        // Ann's left signal and horn reach her car on Bob's screen.
        "Online: car_priora(Clone)_Ann[1] plate \"Ann\", signals Left, horn off", "plate \"Ann\", signals Left, horn on",
        "to read \"you i****\") done", "reward -1000, coins 4000", "(wait for widget OnlineCanvas/Main/RaceScreen/Lost) done",
        "Stored coins: 4000"},
       -205, -3, 10, 0.5f, 60},
  };
  // "Left online: <online car> last at (x, y, z) heading h, <offline car> at (x, y, z) heading h".
  static const std::regex left(R"(Left online: (.+) last at \(([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\) heading ([0-9.]+), )"
                               R"((.+) at \(([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\) heading ([0-9.]+))");
  for (const Case& c : cases) {
    for (const std::string& line : c.lines) EXPECT_NE(c.log.find(line), std::string::npos) << c.player << ": " << line;
    // Leaving the room puts the player back into the offline car, which a second later still
    // stands where the online car was last, far from the garage it was hidden at.
    EXPECT_NE(c.log.rfind("Player got in the car \"car_priora(Clone)\""), std::string::npos) << c.player;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(c.log, m, left)) << c.player;
    EXPECT_NE(m[1].str().find("_" + std::string(c.player)), std::string::npos) << c.player << ": " << m[0];
    EXPECT_EQ(m[6].str(), "car_priora(Clone)") << c.player;
    const auto at = [&m](int i) { return std::stof(m[i].str()); };
    EXPECT_LT(std::hypot(at(7) - at(2), at(8) - at(3), at(9) - at(4)), c.roll) << c.player << ": " << m[0];
    const float turn = std::fabs(at(10) - at(5));
    EXPECT_LT(std::min(turn, 360 - turn), 2.0f) << c.player << ": " << m[0];
    EXPECT_LT(std::hypot(at(7) - c.nearX, at(9) - c.nearZ), c.within) << c.player << ": " << m[0];
    static const std::regex top(R"(Stored top speed: ([0-9.]+) km/h)");
    ASSERT_TRUE(std::regex_search(c.log, m, top)) << c.player;
    EXPECT_LT(std::stof(m[1].str()), c.topSpeed) << c.player;
  }

  const Play second = PlayPair(root / "second");
  ASSERT_EQ(second.annCode, 0) << second.ann;
  ASSERT_EQ(second.bobCode, 0) << second.bob;
  for (const char* p : {"ann.log", "bob.log"}) {
    // The first line where the plays part, rather than both timelines whole.
    const std::vector<std::string> a = Timeline(root / "first" / p), b = Timeline(root / "second" / p);
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    EXPECT_TRUE(i == a.size() && i == b.size()) << p << ": the plays part at line " << i << ":\n  "
                                                << (i < a.size() ? a[i] : "(end)") << "\n  " << (i < b.size() ? b[i] : "(end)");
  }
  for (const char* s : {"save_a", "save_b"}) {
    const std::string record = SaveWithoutTimes(root / "first" / s);
    EXPECT_FALSE(record.empty()) << s;
    EXPECT_EQ(record, SaveWithoutTimes(root / "second" / s)) << s;
  }
  // Kept when something failed, for its logs.
  if (!::testing::Test::HasFailure()) fs::remove_all(root);
}

}  // namespace
