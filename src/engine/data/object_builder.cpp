/*
 * Turns the elements of an XML file into a tree of objects. Fill is the first pass: it calls
 * itself through AddPart for nested elements, applies an object's own attributes at once, and
 * queues component elements and parameter values in `settings`, which ReadSettings works through
 * as the second pass. Faults are noted per element or attribute, so the work goes on, and are
 * thrown between the stages. Parameter values go through SetAttribute and SetTargets, which call
 * each other to reach down into nested templates.
 */
#include "engine/data/object_builder.h"

#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "engine/data/template.h"
#include "engine/data/type_registry.h"
#include "engine/data/xml_file.h"
#include "engine/scene/component.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/world.h"

namespace {

// Bounds the number of copies one element makes, whether it comes from "repeat" or from the length
// of "places".
constexpr int MOST_REPETITIONS = 10'000;

// These attributes steer the builder itself. Fill skips them, as they would otherwise be queued as
// parameters and fail in SetAttribute.
bool IsStructural(std::string_view attribute) {
    constexpr std::array<std::string_view, 5> NAMES{"template", "path", "repeat", "step", "places"};
    return std::ranges::find(NAMES, attribute) != NAMES.end();
}

/// The object at the element's "path", which must lie within `object`.
SceneObject& FindPart(SceneObject& object, const DataNode& element) {
    const auto part = element.Get<Ref<SceneObject>>("path");
    if (!part || !part->IsWithin(object)) element.Fail("the path must lead to a part of {}", object.name);
    return *part;
}

/// "x y z", "x y z yaw" or "x y z yaw scale".
void Place(Transform& transform, const DataNode& place) {
    // The position is replaced, but yaw and scale combine with what the object already has: "1 0 2
    // 90 2" puts it at (1, 0, 2), turns it by a yaw of 90 on top of its own rotation and doubles
    // its scale.
    const std::vector<float> numbers = ReadNumbers(place, 3, 5);
    transform.SetLocalPosition({numbers[0], numbers[1], numbers[2]});
    if (numbers.size() > 3) transform.SetLocalRotation(Euler(0, numbers[3], 0) * transform.LocalRotation());
    if (numbers.size() > 4) transform.SetLocalScale(transform.LocalScale() * numbers[4]);
}

}  // namespace

std::unique_ptr<SceneObject> ObjectBuilder::BuildScene(const std::string& file) {
    const XmlFile document(file);
    const DataNode root = document.Root("Scene");
    root.AllowOnly("template");
    std::unique_ptr<SceneObject> scene;
    ObjectBuilder builder;
    builder.faults.Try(root, [&] {
        scene = MakeObject(root);
        builder.Fill(*scene, root);
        // Counted after Fill, so components that came with the scene's template are refused as
        // well.
        if (scene->ComponentCount() > 0) root.Fail("a component needs an <Object> around it");
    });
    builder.ReadSettings();
    // Must come before CheckRequired: if MakeObject threw, `scene` is still null, and the noted
    // fault ends the build here.
    builder.faults.ThrowIfAny();
    // Runs only once the values are read. BuildTemplate has no such check, so a template may leave
    // a required field empty for its copies to fill.
    builder.CheckRequired(*scene, root);
    builder.faults.ThrowIfAny();
    return scene;
}

void ObjectBuilder::BuildTemplate(Template& result, const std::string& file) {
    const XmlFile document(file);
    const DataNode root = document.Root("Object");
    ObjectBuilder builder;
    builder.ownTemplate = &result;
    builder.faults.Try(root, [&] {
        std::unique_ptr<SceneObject> object = MakeObject(root);
        // A template the new object was itself made from becomes the basis of this one, and the
        // object now points here. FindParameter can then climb from the newest template to the
        // oldest.
        result.basis = std::exchange(object->basis, &result);
        builder.top = object.get();
        builder.Fill(*object, root);
        // Set only after Fill: until then the null root tells Template::Load that a template is
        // being built from itself. It is set before ReadSettings, so fields may refer to the
        // template they belong to.
        result.root = std::move(object);
    });
    builder.ReadSettings();
    builder.faults.ThrowIfAny();
}

std::unique_ptr<SceneObject> ObjectBuilder::MakeObject(const DataNode& element) {
    const std::optional<DataNode> basis = element.Attribute("template");
    return basis ? Hierarchy::Clone(LoadTemplate(basis->Text())) : Hierarchy::MakeDormant("Object");
}

// The element is taken by value because its repetition changes with each copy.
void ObjectBuilder::AddCopies(SceneObject& parent, DataNode element) {
    const std::optional<DataNode> placeList = element.Attribute("places");
    const std::vector<DataNode> places = placeList ? placeList->Items() : std::vector<DataNode>();
    // "places" wins over "repeat". An empty list of places, or a repeat of zero or less, makes no
    // object at all.
    const int count = placeList ? Count(places) : element.Get("repeat", 1);
    if (count > MOST_REPETITIONS) element.Fail("too many copies");
    const Vec3 step = element.Get("step", Vec3{});

    for (int i = 0; i < count; ++i) {
        // An element with neither attribute keeps the repetition it came with.
        if (placeList || element.Attribute("repeat")) element.repetition = i;
        SceneObject& object = Hierarchy::Attach(MakeObject(element), parent);
        Fill(object, element);
        Transform& transform = object.GetTransform();
        if (placeList) Place(transform, places[i]);
        // The step is added to the position that Fill or Place has set, so this has to come last.
        // With position (1, 0, 0), step (2, 0, 0) and three repetitions, x becomes 1, 3 and 5.
        transform.SetLocalPosition(transform.LocalPosition() + step * static_cast<float>(i));
    }
}

void ObjectBuilder::Fill(SceneObject& object, DataNode element) {
    // FollowPath starts at a node's context, which makes paths read through this element relative
    // to `object`.
    element.context = &object;
    // Kept for CheckRequired, to give a fault its place. When an Override describes an object
    // again, the later element replaces the earlier one.
    elements.insert_or_assign(&object, element);
    for (const DataNode& attribute : element.Attributes()) {
        faults.Try(attribute, [&] {
            // Own attributes take effect in the first pass. Any other name is taken for a
            // parameter and waits, since its targets may not exist yet.
            if (IsStructural(attribute.Name()) || SetOwnAttribute(object, attribute.Name(), attribute)) return;
            settings.push_back({.node = attribute, .object = object});
        });
    }
    std::vector<const Component*> described;
    for (const DataNode& part : element.Children()) faults.Try(part, [&] { AddPart(object, part, described); });
}

void ObjectBuilder::AddPart(SceneObject& object, const DataNode& part, std::vector<const Component*>& described) {
    if (part.Name() == "Object") return AddCopies(object, part);
    if (part.Name() == "Override") return Fill(FindPart(object, part), part);
    if (part.Name() == "Remove") return Remove(object, part);
    if (part.Name() == "Parameter") return Declare(object, part);

    // The n-th element of a class describes the object's n-th component of it, which is added if the template had none.
    const TypeInfo& type = Service<TypeRegistry>().ClassOf(part);
    // The exact class is compared, so a component of a derived class does not count. With two
    // inherited components and three elements of a class, the first two elements describe those
    // and the third adds one. `described` belongs to one call of Fill, so another Override starts
    // again at the first.
    const auto inherited = std::ranges::find_if(object.components, [&](const auto& component) {
        return &component->GetType() == &type && !Contains(described, component.get());
    });
    Component& component = inherited != object.components.end() ? **inherited : object.AddComponent(type);
    described.push_back(&component);
    settings.push_back({.node = part, .component = component});
}

void ObjectBuilder::Remove(SceneObject& object, const DataNode& element) {
    element.AllowOnly("path");
    const auto target = element.Get<Ref<Object>>("path");
    const auto isTarget = [&](const auto& owned) { return target == owned.get(); };
    // A component is erased from the object that owns it. For anything else the path is read again
    // as an object, and FindPart refuses what lies outside `object`.
    if (const auto component = target.As<Component>(); component && component->GetObject().IsWithin(object)) {
        std::erase_if(component->GetObject().components, isTarget);
        return;
    }
    SceneObject& part = FindPart(object, element);
    // Past this check the part lies below `object`, so it has a parent whose list owns it.
    if (&part == &object) element.Fail("an object cannot remove itself");
    std::erase_if(part.parent->children, isTarget);
}

void ObjectBuilder::Declare(SceneObject& object, const DataNode& element) {
    // `top` is null while a scene is built, so this refuses any parameter there and also guards
    // the use of `ownTemplate` below.
    if (&object != top) element.Fail("only the root of a template has parameters");
    element.AllowOnly("name sets value");
    const auto name = element.Get<std::string>("name");
    // Only this template's own names are compared. A parameter of its basis may be declared anew
    // and then hides the older one in FindParameter.
    if (!ownTemplate->parameters.TryAdd(name, element.Get<std::vector<std::string>>("sets"))) {
        element.Fail("\"{}\" is declared twice", name);
    }
    // The default in "value" is applied in the second pass, when the targets exist.
    settings.push_back({.node = element, .object = object});
}

void ObjectBuilder::ReadSettings() {
    // The order of the queue decides when two settings reach the same field: the later one wins.
    // Fill queues an object's attributes before its parts, so a component's element overrides a
    // parameter given on the same object.
    for (const Setting& setting : settings) {
        const DataNode& node = setting.node;
        faults.Try(node, [&] {
            // A setting whose references yield nothing fits none of the branches and is passed
            // over without a fault.
            if (Component* component = setting.component.Get()) {
                // "enabled" is no field of the class, so it is read here and ReadFields is told to
                // ignore it. Without the attribute the component keeps its state.
                component->SetEnabled(node.Get("enabled", component->IsEnabled()));
                component->GetType().ReadFields(*component, node, "enabled");
            } else if (setting.object && !node.IsElement()) {
                SetAttribute(*setting.object, node.Name(), node);
            } else if (const std::optional<DataNode> value = setting.object ? node.Attribute("value") : std::nullopt) {
                SetAttribute(*setting.object, node.Get<std::string>("name"), *value);
            }
        });
    }
}

// False means that the name is not one of these, which lets the caller try something else. A value
// that cannot be read throws instead.
bool ObjectBuilder::SetOwnAttribute(SceneObject& object, std::string_view name, const DataNode& value) {
    if (name == "name") {
        object.name = value.Text();
    } else if (name == "position") {
        object.transform.SetLocalPosition(value.As<Vec3>());
    } else if (name == "rotation") {
        object.transform.SetLocalRotation(value.As<Quat>());
    } else if (name == "scale") {
        object.transform.SetLocalScale(value.As<Vec3>());
    } else if (name == "tag") {
        object.tag = value.Text();
    } else if (name == "layer") {
        object.layer = ReadLayer(value);
    } else if (name == "active") {
        object.SetActive(value.As<bool>());
    } else {
        return false;
    }
    return true;
}

void ObjectBuilder::SetAttribute(SceneObject& object, std::string_view name, const DataNode& value) {
    // Own attributes come first, so a parameter with the name of one is never reached from here.
    if (SetOwnAttribute(object, name, value)) return;
    const std::vector<std::string>* targets = object.basis ? object.basis->FindParameter(name) : nullptr;
    if (!targets) value.Fail("{} has no attribute or parameter \"{}\"", object.name, name);
    SetTargets(object, *targets, value);
}

void ObjectBuilder::SetTargets(SceneObject& object, const std::vector<std::string>& targets, const DataNode& value) {
    for (const std::string& target : targets) {
        // The last dot separates path and field: "Arm/Lamp:Light.color" gives the path
        // "Arm/Lamp:Light" and the field "color".
        const std::size_t dot = target.rfind('.');
        const std::string_view field = std::string_view(target).substr(dot + 1);
        DataNode paths = value.WithText(target.substr(0, dot));
        // Target paths start at the object that has the parameter, while `value` keeps its own
        // context for any reference written in it.
        paths.context = &object;

        for (const Ref<Object>& owner : paths.As<std::vector<Ref<Object>>>()) {
            if (const auto component = owner.As<Component>()) {
                if (field == "enabled") {
                    component->SetEnabled(value.As<bool>());
                } else {
                    component->GetType().ReadField(*component, field, value);
                }
            } else if (SceneObject& part = *owner.As<SceneObject>(); &part != &object && part.IsWithin(object)) {
                SetAttribute(part, field, value);
            } else if (!SetOwnAttribute(part, field, value)) {
                value.Fail("\"{}\" cannot be set", target);
            }
        }
    }
}

void ObjectBuilder::CheckRequired(const SceneObject& object, const DataNode& nearest) {
    const auto own = elements.find(&object);
    // An object that came with a template has no element of its own, so its faults are reported at
    // the nearest one above it.
    const DataNode& element = own != elements.end() ? own->second : nearest;
    for (const auto& component : object.components) {
        const TypeInfo& type = component->GetType();
        for (const std::string_view field : type.MissingFields(*component)) {
            faults.Try(element,
                       [&] { element.Fail("{} on {} needs its field \"{}\"", type.name, object.name, field); });
        }
    }
    for (const auto& child : object.children) CheckRequired(*child, element);
}
