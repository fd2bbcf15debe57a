#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/fault_list.h"

class Component;
class Template;

/// Makes dormant objects from a scene or template file (docs/content.md has the dialect).
///
/// It goes over the file twice: first it makes every object and component, then it reads their fields, so a reference
/// may point at something further down. It throws one `ContentError` with all the faults it finds.
class ObjectBuilder {
public:
    /// The scene's objects are the children of the one returned.
    static std::unique_ptr<SceneObject> BuildScene(const std::string& file);
    static void BuildTemplate(Template& result, const std::string& file);

private:
    /// A value that is read in the second pass: an element of a component, or the parameter of a template.
    struct Setting {
        DataNode node;
        Ref<Component> component;
        Ref<SceneObject> object;
    };

    static std::unique_ptr<SceneObject> MakeObject(const DataNode& element);
    static bool SetOwnAttribute(SceneObject& object, std::string_view name, const DataNode& value);
    static void SetAttribute(SceneObject& object, std::string_view name, const DataNode& value);
    static void SetTargets(SceneObject& object, const std::vector<std::string>& targets, const DataNode& value);

    void AddCopies(SceneObject& parent, DataNode element);
    void Fill(SceneObject& object, DataNode element);
    void AddPart(SceneObject& object, const DataNode& part, std::vector<const Component*>& described);
    void Remove(SceneObject& object, const DataNode& element);
    void Declare(SceneObject& object, const DataNode& element);
    void ReadSettings();
    void CheckRequired(const SceneObject& object, const DataNode& nearest);

    Template* ownTemplate = nullptr;
    SceneObject* top = nullptr;
    std::vector<Setting> settings;
    std::unordered_map<const SceneObject*, DataNode> elements;
    FaultList faults;
};
