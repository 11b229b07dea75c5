#pragma once
// An interactive object that other on-screen buttons follow: they show only while it is open.
#include "driving/interactive_object.h"

class DependableInteractiveObject : public InteractiveObject {};
