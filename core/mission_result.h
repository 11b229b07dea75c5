#pragma once
// How a mission ended. The mission base names it BaseMission::MissionResult; it lives here,
// below the missions, because the event hub carries it.
enum class MissionResult { SUCCESS = 0, FAILURE = 1, CANCEL = 2 };
