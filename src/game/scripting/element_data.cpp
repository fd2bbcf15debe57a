/*
 * Lets a designer pick an operation of a component by name and run it later with stored arguments.
 * `OfferedMethods` turns the operations found on the target's object into entries with empty
 * argument slots, which are kept in `methodElement`. `Listed` filters those entries into the
 * display list that `selectedIndex` counts in, and `Call` looks an entry up by name, gathers its
 * arguments and invokes it. `ElementData` rebuilds its entries from scratch, whereas
 * `ElementDataOnlyPublic` merges new ones in and then finds its class and method again by name.
 */
#include "game/scripting/element_data.h"

namespace {

/// The operations of the component that runs the calls: offering them would let a call set itself off.
constexpr std::array<std::string_view, 5> DISPATCHER_OPERATIONS{"AddTriggerEvent", "AddCollisionEvent", "CallMethod",
                                                                "checkTriggerStayState", "checkCollisionStayState"};

// Also hides whatever `Component` itself declares, so that a designer sees just what the derived
// types add. The test is by name: an operation of another type that shares one of these names is
// hidden too.
bool IsNeverOffered(std::string_view name) {
    return std::ranges::count(DISPATCHER_OPERATIONS, name) > 0 || TypeOf<Component>().FindOperation(name);
}

// Gives the entry one slot for each declared parameter, in the declared order, because `Call`
// passes the arguments by position. The slots hold types and names but no values yet.
MethodData MakeMethodData(Component& target, const Operation& operation) {
    MethodData method{std::string(operation.name), target, {}};
    for (const Parameter& parameter : operation.parameters) {
        ParametersData& slot = method.parameters.emplace_back();
        slot.methodName = operation.name;
        slot.parameterType = parameter.typeName;
        slot.parameterName = parameter.name;
    }
    return method;
}

int IndexOfMethod(std::span<const MethodData* const> listed, std::string_view name) {
    const auto found = std::ranges::find(listed, name, &MethodData::methodName);
    return found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
}

// Numbers and enumerations are not looked at, even when set. A text that is set but empty still
// counts as a value here, unlike in `AnyValue`; with neither an object nor a text the result is
// empty.
std::optional<Argument> ObjectOrText(const ParametersData& slot) {
    if (slot.parameterObject) return slot.parameterObject;
    return slot.stringParameter;
}

// The order decides when several values are set. An empty text is passed over, so a slot with an
// empty text and the number 5 passes 5. A number 0 does count, since the test is whether the
// optional is set and not what it holds.
std::optional<Argument> AnyValue(const ParametersData& slot) {
    if (slot.parameterObject) return slot.parameterObject;
    if (slot.stringParameter && !slot.stringParameter->empty()) return *slot.stringParameter;
    if (slot.intParameter) return *slot.intParameter;
    if (slot.floatParameter) return *slot.floatParameter;
    return slot.enumParameter;
}

}  // namespace

void ParametersData::Describe(Type<ParametersData>& type) {
    type.Field("methodName", &ParametersData::methodName);
    type.Field("parameterType", &ParametersData::parameterType);
    type.Field("parameterName", &ParametersData::parameterName);
    type.Field("parameterObject", &ParametersData::parameterObject);
    type.Field("stringParameter", &ParametersData::stringParameter);
    type.Field("intParameter", &ParametersData::intParameter);
    type.Field("floatParameter", &ParametersData::floatParameter);
    type.Field("enumParameter", &ParametersData::enumParameter);
    type.Field("sendTriggerObject", &ParametersData::sendTriggerObject);
}

void MethodData::Describe(Type<MethodData>& type) {
    type.Field("methodName", &MethodData::methodName);
    type.Field("targetObject", &MethodData::targetObject);
    type.Field("parameters", &MethodData::parameters).Inline();
}

void BoolComponent::Describe(Type<BoolComponent>& type) {
    type.Field("boolName", &BoolComponent::boolName);
    type.Field("boolValue", &BoolComponent::boolValue);
    type.Field("selectedValue", &BoolComponent::selectedValue);
}

void ElementDataBase::Describe(Type<ElementDataBase>& type) {
    type.Field("selectedIndex", &ElementDataBase::selectedIndex);
    type.Field("tagMaskIndex", &ElementDataBase::tagMaskIndex);
    type.Field("yieldTimeToBegin", &ElementDataBase::yieldTimeToBegin);
    type.Field("tags", &ElementDataBase::tags);
    type.Field("targetObject", &ElementDataBase::targetObject);
    type.Field("boolComponents", &ElementDataBase::boolComponents);
    type.Field("methodElement", &ElementDataBase::methodElement);
}

void ElementDataBase::setTags(Names searchTags) {
    // A list that is set but empty counts as existing too, and is kept.
    if (!tags) tags = std::move(searchTags);
}

// The result points into `methodElement`, so it must not be kept across a change to that list.
MethodData* ElementDataBase::getMethodByName(std::string_view name) {
    if (!methodElement) return nullptr;
    for (MethodData& method : *methodElement) {
        if (method.targetObject && method.methodName == name) return &method;
    }
    return nullptr;
}

bool ElementDataBase::containsMethod(std::span<const Operation* const> operations, std::string_view methodName) {
    return std::ranges::count(operations, methodName, &Operation::name) > 0;
}

std::string_view ElementDataBase::getRealType(std::string_view methodName, std::string_view parameterName) {
    // A name that is never offered is treated like an unknown one, as is a method whose component
    // is gone; both end at the fallback type.
    const MethodData* method = IsNeverOffered(methodName) ? nullptr : getMethodByName(methodName);
    if (const Operation* operation = method ? method->targetObject->GetType().FindOperation(methodName) : nullptr) {
        for (const Parameter& parameter : operation->parameters) {
            if (parameter.name == parameterName) return parameter.typeName;
        }
    }
    return TypeName<Object>();
}

// Looks at every component on the target's object, not just at `targetObject` itself. The entries
// follow the order of the components and, within each, the order of its operations, and
// `selectedIndex` depends on that order.
std::vector<MethodData> ElementDataBase::OfferedMethods(Offer offer) const {
    std::vector<MethodData> methods;
    if (!targetObject) return methods;
    for (const Ref<Component>& component : targetObject->GetObject().GetComponents<Component>()) {
        for (const Operation* operation : component->GetType().Operations()) {
            if (IsNeverOffered(operation->name) || (offer == Offer::PublicOnly && !operation->isPublic)) continue;
            methods.push_back(MakeMethodData(*component, *operation));
        }
    }
    return methods;
}

// The pointers lead into `methodElement` and hold until that list changes. Positions can differ
// from those in `methodElement`: if the first of three entries has lost its component, the second
// one is at index 0 here.
std::vector<const MethodData*> ElementDataBase::Listed(std::optional<std::string_view> className) const {
    std::vector<const MethodData*> listed;
    if (!methodElement) return listed;
    for (const MethodData& method : *methodElement) {
        if (!method.targetObject) continue;
        if (!className || method.targetObject->GetType().name == *className) listed.push_back(&method);
    }
    return listed;
}

void ElementDataBase::Select(std::span<const MethodData* const> listed, std::string_view methodName, bool sendTrigger) {
    // An unknown name leaves the earlier selection as it was.
    if (const int index = IndexOfMethod(listed, methodName); index >= 0) selectedIndex = index;
    if (!sendTrigger || !methodElement) return;
    // Goes through all entries of that name, not just the selected one, and marks the slots
    // declared as `SceneObject`. The mark is only ever set here; passing false for `sendTrigger`
    // does not take it away.
    for (MethodData& method : *methodElement) {
        if (method.methodName != methodName) continue;
        for (ParametersData& slot : method.parameters) {
            if (slot.parameterType == TypeName<SceneObject>()) slot.sendTriggerObject = true;
        }
    }
}

void ElementDataBase::Call(std::span<const MethodData* const> listed, Offer offer, std::string_view methodName,
                           Ref<SceneObject> trigger) {
    // Also guards the next line: a listed entry comes from `methodElement` and has a live
    // component, so the lookup by name cannot return null after this test.
    if (IndexOfMethod(listed, methodName) < 0) return Log::Error("Method Not Found");
    MethodData& method = *getMethodByName(methodName);
    const Operation* operation = method.targetObject->GetType().FindOperation(methodName);
    // The stored entry may name an operation that the component's type does not have, or one that
    // is not public; both are passed over without a message.
    if (!operation || (offer == Offer::PublicOnly && !operation->isPublic)) return;

    std::vector<Argument> arguments;
    for (ParametersData& slot : method.parameters) {
        // Overwrites the slot's stored object, and the new one stays there after the call. With a
        // null trigger the slot falls back to its other values.
        if (slot.sendTriggerObject) slot.parameterObject = trigger;
        std::optional<Argument> argument = offer == Offer::All ? ObjectOrText(slot) : AnyValue(slot);
        // One slot without a value cancels the whole call; nothing has been invoked by then.
        if (!argument) return Log::Error("The Parameter cannot be null!");
        arguments.push_back(std::move(*argument));
    }
    // A call that does not fit, or fails, is logged and spares the calls after it.
    Component& target = *method.targetObject;
    target.Guarded([&] { operation->Invoke(target, arguments); });
}

std::optional<ElementData::Names> ElementData::getAllMethodsName() const {
    // No value means that the list was never built; an empty list means that it was built but has
    // nothing to show.
    if (!methodElement) return std::nullopt;
    Names names;
    for (const MethodData* method : Listed()) {
        names.push_back(fmt::format("{} - {}", method->targetObject->GetType().name, method->methodName));
    }
    return names;
}

void ElementData::CallMethod(std::string_view methodName, Ref<SceneObject> target) {
    Call(Listed(), Offer::All, methodName, target);
}

bool ElementData::CallSelected(Ref<SceneObject> target) {
    const std::vector<const MethodData*> listed = Listed();
    // With two listed entries, 0 and 1 are valid and 2 gives false. True tells just that an entry
    // was there: the call itself may still have been refused or have failed.
    if (selectedIndex < 0 || selectedIndex >= Count(listed)) return false;
    Call(listed, Offer::All, listed[selectedIndex]->methodName, target);
    return true;
}

void ElementDataOnlyPublic::Describe(Type<ElementDataOnlyPublic>& type) {
    type.Base<ElementDataBase>();
    type.Field("classSelected", &ElementDataOnlyPublic::classSelected);
    type.Field("className", &ElementDataOnlyPublic::className);
    type.Field("methodName", &ElementDataOnlyPublic::methodName);
}

// Adds what is new first, then drops what is no longer offered, and finds the selection last,
// since both steps can shift the indices.
void ElementDataOnlyPublic::CheckBehaviours() {
    if (!targetObject) return;
    if (!methodElement) methodElement.emplace();
    Names offered;
    for (MethodData& method : OfferedMethods(Offer::PublicOnly)) {
        offered.push_back(method.methodName);
        // An entry already known is left in place, which keeps the arguments stored in its slots.
        if (containsMethodInMethodData(method.targetObject, method.methodName)) continue;
        methodElement->push_back(std::move(method));
    }
    // Removes entries whose component has the target's name and whose method is no longer on
    // offer. Entries whose component is gone are not removed here, but `Listed` leaves them out.
    std::erase_if(*methodElement, [&](const MethodData& method) {
        return method.targetObject && method.targetObject->GetName() == targetObject->GetName() &&
               !Contains(offered, method.methodName);
    });
    FindSelectionAgain();
}

// The stored names are what counts, and the indices are derived from them. If `methodName` was at
// index 2 and an entry before it has gone, it is found at 1 and `selectedIndex` follows.
void ElementDataOnlyPublic::FindSelectionAgain() {
    const std::optional<Names> classes = getAllClassName();
    const int classIndex = classes ? IndexOf(*classes, className) : -1;
    // Turns "not found" (-1) into 0, so that the index is never negative; the cleared name is what
    // tells the two cases apart.
    classSelected = std::max(classIndex, 0);
    if (classIndex < 0) {
        className.clear();
        return Log::Error(
            "Class has been removed (or never exists) from your object and i can't keep method information from "
            "nullable value");
    }
    // The index counts within the chosen class, matching the display list of `getAllMethodsName`,
    // and not within all entries.
    const int methodIndex = IndexOfMethod(Listed(className), methodName);
    selectedIndex = std::max(methodIndex, 0);
    if (methodIndex < 0) methodName.clear();
}

std::optional<ElementDataOnlyPublic::Names> ElementDataOnlyPublic::getAllMethodsName() const {
    if (!methodElement) return std::nullopt;
    Names names;
    for (const MethodData* method : Listed(className)) names.push_back(method->methodName);
    return names;
}

std::optional<ElementDataOnlyPublic::Names> ElementDataOnlyPublic::getAllClassName() const {
    if (!methodElement) return std::nullopt;
    Names names;
    for (const MethodData* method : Listed()) {
        const std::string_view name = method->targetObject->GetType().name;
        // Several entries share a class, so each name is taken once, in the order of first
        // appearance.
        if (!Contains(names, name)) names.emplace_back(name);
    }
    return names;
}

// Compares the component itself, not its class: two components of one class on the same object
// have entries of their own.
bool ElementDataOnlyPublic::containsMethodInMethodData(Ref<Component> classObject, std::string_view name) const {
    return methodElement && std::ranges::any_of(*methodElement, [&](const MethodData& method) {
               return method.targetObject == classObject && method.methodName == name;
           });
}

void ElementDataOnlyPublic::CallMethod(std::string_view name, Ref<SceneObject> target) {
    Call(Listed(className), Offer::PublicOnly, name, target);
}
