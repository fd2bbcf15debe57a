#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int LAYER_COUNT = 32;

/// A set of object layers, for casts and cameras.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(auto... layers) { return {(0u | ... | (1u << layers))}; }

    constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

/// The names that layers.xml gives the layers. A service.
class LayerNames {
public:
    LayerNames();

    /// Takes a name or a number.
    std::optional<int> Find(std::string_view name) const;

private:
    std::array<std::string, LAYER_COUNT> names;
};
