#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/type.h"

/// The classes that content can name, and the kinds of file that the content check loads. A service.
class TypeRegistry {
public:
    struct ResourceCheck {
        ResourceKind kind;
        void (*load)(std::string_view name);
    };

    /// Content names a class without its namespace.
    template <class... Classes>
    void Add() {
        (Add(TypeOf<Classes>()), ...);
    }
    void Add(const TypeInfo& type);

    template <class T>
    void AddResource() {
        resourceChecks.push_back({T::KIND, [](std::string_view name) { Resource<T>::Load(name); }});
    }
    /// Something more for the content check to run. It throws a `ContentError` for what it finds.
    void AddCheck(void (*check)()) { checks.push_back(check); }

    /// Null for an unknown name.
    const TypeInfo* Find(std::string_view name) const;
    /// The class that an element is named for; a fault when there is none.
    const TypeInfo& ClassOf(const DataNode& element) const;

    std::vector<ResourceCheck> resourceChecks;
    std::vector<void (*)()> checks;

private:
    std::unordered_map<std::string_view, const TypeInfo*> types;
};
