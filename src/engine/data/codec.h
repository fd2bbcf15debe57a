#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/enum_names.h"
#include "engine/base/geometry.h"
#include "engine/base/ordered_map.h"
#include "engine/data/content.h"
#include "engine/data/data_node.h"
#include "engine/data/references.h"
#include "engine/scene/layers.h"

// `Codec<T>` is how a field of type T is read from content:
//
//     static void Read(T& value, const DataNode& node);
//     static void Remap(T& value, const CloneMap& map);  // only if a T can hold references
//
// A new simple type needs no more than a `ReadValue` overload beside it, and a record only its `Describe`.

void ReadValue(bool& value, const DataNode& node);
void ReadValue(int& value, const DataNode& node);
void ReadValue(std::int64_t& value, const DataNode& node);
void ReadValue(float& value, const DataNode& node);
void ReadValue(double& value, const DataNode& node);
void ReadValue(std::string& value, const DataNode& node);
/// Numbers between spaces; a single one stands for all.
void ReadValue(Vec2& value, const DataNode& node);
void ReadValue(Vec3& value, const DataNode& node);
void ReadValue(Vec4& value, const DataNode& node);
/// Three angles in degrees.
void ReadValue(Quat& value, const DataNode& node);
/// "left bottom right top".
void ReadValue(Rect& value, const DataNode& node);
/// "#rrggbb", "#rrggbbaa", "r g b", "r g b a", or a name from palette.xml with an optional opacity: "ink 0.5".
void ReadValue(Color& value, const DataNode& node);
/// A list of "time value", joined by straight lines, or of "time value inSlope outSlope".
void ReadValue(Curve& value, const DataNode& node);
/// A list of layers; "all" is every one, and "-name" takes one out.
void ReadValue(LayerMask& value, const DataNode& node);
int ReadLayer(const DataNode& node);
int ReadEnum(const EnumTable& table, const DataNode& node);
/// Fails unless there are from `least` to `most` numbers.
std::vector<float> ReadNumbers(const DataNode& node, std::size_t least, std::size_t most);

template <class T>
struct Codec {
    static void Read(T& value, const DataNode& node) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadEnum(EnumTableOf<T>(), node));
        } else {
            ReadValue(value, node);
        }
    }
};

template <class T>
concept HoldsReferences = requires(T& value, const CloneMap& map) { Codec<T>::Remap(value, map); };

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const DataNode& node) {
        const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        value = Ref<Object>(ResolveReference(node, accepts, TypeName<T>())).As<T>();
    }
    static void Remap(Ref<T>& value, const CloneMap& map) {
        if (Object* copy = map.Find(dynamic_cast<const Object*>(value.Get()))) value = Ref<Object>(copy).As<T>();
    }
};

template <class T>
struct Codec<Resource<T>> {
    static void Read(Resource<T>& value, const DataNode& node) {
        value = node.Text().empty() || node.Text() == "none" ? Resource<T>() : Resource<T>::Load(node.Text());
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const DataNode& node) {
        constexpr bool isOfReferences = requires(T entry) { entry.Id().IsAlive(); };
        list.clear();
        for (const DataNode& item : isOfReferences ? ExpandReferences(node) : node.Items())
            list.push_back(item.As<T>());
    }
    static void Remap(std::vector<T>& list, const CloneMap& map)
        requires HoldsReferences<T>
    {
        for (T& entry : list) Codec<T>::Remap(entry, map);
    }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
    static void Read(std::array<T, Size>& list, const DataNode& node) {
        const auto entries = node.As<std::vector<T>>();
        if (entries.size() != Size) node.Fail("expected {} entries", Size);
        std::copy(entries.begin(), entries.end(), list.begin());
    }
    static void Remap(std::array<T, Size>& list, const CloneMap& map)
        requires HoldsReferences<T>
    {
        for (T& entry : list) Codec<T>::Remap(entry, map);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const DataNode& node) {
        if (!value) value = T{};
        Codec<T>::Read(*value, node);
    }
    static void Remap(std::optional<T>& value, const CloneMap& map)
        requires HoldsReferences<T>
    {
        if (value) Codec<T>::Remap(*value, map);
    }
};

/// A record that code shares by reference. Each copy of the component still gets its own.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const DataNode& node) {
        if (!value) value = std::make_shared<T>();
        Codec<T>::Read(*value, node);
    }
    static void Remap(std::shared_ptr<T>& value, const CloneMap& map) {
        if (!value) return;
        value = std::make_shared<T>(*value);
        if constexpr (HoldsReferences<T>) Codec<T>::Remap(*value, map);
    }
};

/// Something that never changes once it is read, so that all copies of the component share it.
template <class T>
struct Codec<std::shared_ptr<const T>> {
    static void Read(std::shared_ptr<const T>& value, const DataNode& node) {
        auto fresh = std::make_shared<T>();
        Codec<T>::Read(*fresh, node);
        value = std::move(fresh);
    }
};
