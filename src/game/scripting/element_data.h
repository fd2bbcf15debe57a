#pragma once

#include "engine/core.h"

/// One argument slot of a designer's call. The first of its values that is set is passed.
struct ParametersData {
    static void Describe(Type<ParametersData>& type);

    std::string methodName;
    std::string parameterType;
    std::string parameterName;
    Ref<Object> parameterObject;
    std::optional<std::string> stringParameter;
    std::optional<int> intParameter;
    std::optional<float> floatParameter;
    std::optional<std::string> enumParameter;  // the value's name
    bool sendTriggerObject = false;            // the object that set off the call goes into this slot
};

/// One operation of one component, with its argument slots.
struct MethodData {
    static void Describe(Type<MethodData>& type);

    std::string methodName;
    Ref<Component> targetObject;
    std::vector<ParametersData> parameters;
};

/// A condition on a shared boolean of a behaviour tree.
struct BoolComponent {
    static void Describe(Type<BoolComponent>& type);

    std::string boolName;
    bool boolValue = false;
    int selectedValue = 0;  // editing aid
};

/// What both kinds of designer's call have: the operations on offer at one object, one of which is selected.
class ElementDataBase {
public:
    using Names = std::vector<std::string>;

    static void Describe(Type<ElementDataBase>& type);

    /// Leaves an existing tag list alone.
    void setTags(Names searchTags);
    /// The first of that name whose component still exists; null when there is none.
    MethodData* getMethodByName(std::string_view name);
    static bool containsMethod(std::span<const Operation* const> operations, std::string_view methodName);
    /// The declared type of a parameter, or "Object" when there is no such parameter.
    std::string_view getRealType(std::string_view methodName, std::string_view parameterName);

    int selectedIndex = 0;       // in the display list
    int tagMaskIndex = 0;        // editing aid
    float yieldTimeToBegin = 0;  // seconds
    std::optional<Names> tags;   // of the objects whose contact runs the call
    Ref<Component> targetObject;
    std::vector<BoolComponent> boolComponents;
    std::optional<std::vector<MethodData>> methodElement;
    bool hasEndedBoolComponent = false;

protected:
    enum class Offer { All, PublicOnly };

    /// What the components on the target's object offer now.
    std::vector<MethodData> OfferedMethods(Offer offer) const;
    /// The methods whose component exists, of one class if that is given.
    std::vector<const MethodData*> Listed(std::optional<std::string_view> className = {}) const;
    void Select(std::span<const MethodData* const> listed, std::string_view methodName, bool sendTrigger);
    void Call(std::span<const MethodData* const> listed, Offer offer, std::string_view methodName,
              Ref<SceneObject> trigger);
};

/// A call that a contact sets off. It may use any operation, and passes objects and texts only.
class ElementData : public ElementDataBase {
public:
    /// Rebuilds the list of operations from the target.
    void CheckBehaviours() { methodElement = OfferedMethods(Offer::All); }
    void selectIndexByName(std::string_view methodName, bool sendTrigger) { Select(Listed(), methodName, sendTrigger); }
    /// The display list, of "Class - Operation" texts.
    std::optional<Names> getAllMethodsName() const;
    /// `target` is the object that set off the call, if any.
    void CallMethod(std::string_view methodName, Ref<SceneObject> target);
    /// Runs the operation at `selectedIndex`, and tells whether the display list has one there.
    bool CallSelected(Ref<SceneObject> target);
};

/// A call to a public operation of one chosen class. It also passes numbers and enumerations.
class ElementDataOnlyPublic : public ElementDataBase {
public:
    static void Describe(Type<ElementDataOnlyPublic>& type);

    /// Brings the list of operations up to date, keeping the arguments and the selection where it can.
    void CheckBehaviours();
    void selectIndexByName(std::string_view name, bool sendTrigger) { Select(Listed(className), name, sendTrigger); }
    /// The display list: the operations of `className`.
    std::optional<Names> getAllMethodsName() const;
    std::optional<Names> getAllClassName() const;
    bool containsMethodInMethodData(Ref<Component> classObject, std::string_view name) const;
    static bool isNullOrValue(std::optional<int> value, int valueToCheck) { return !value || *value == valueToCheck; }
    void CallMethod(std::string_view name, Ref<SceneObject> target);

    int classSelected = 0;  // editing aid
    std::string className;
    std::string methodName;

private:
    void FindSelectionAgain();
};
