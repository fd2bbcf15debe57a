#pragma once

// What nearly every file needs. It is also the precompiled header.

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/enum_names.h"
#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/base/text.h"
#include "engine/data/calls.h"
#include "engine/data/content.h"
#include "engine/data/template.h"
#include "engine/data/type.h"
#include "engine/data/type_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/random.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
