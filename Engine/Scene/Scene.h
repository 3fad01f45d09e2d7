#pragma once

#include "Engine/Scene/Node.h"

namespace Engine {

/// The root of a tree that the director can run.
class Scene : public Node {};

}  // namespace Engine
