#pragma once

#include "engine/navigation/navigation.h"

/// Something that changes the navigation mesh while it is switched on.
///
/// Switching or moving one bakes the mesh around it again, a millisecond or two: fine for a gate, not for a cart.
class NavFeature : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A box that follows its object's position, heading and scale.
class NavVolume : public NavFeature {
public:
    static void Describe(Type<NavVolume>& type);

    virtual int Area() const = 0;

    // Read when the volume is switched on or moved.
    Vec3 center;
    Vec3 size{1};
};

/// Cuts a hole into the mesh, which agents keep their distance from.
class NavObstacle : public NavVolume {
public:
    static void Describe(Type<NavObstacle>& type);

    int Area() const override { return Navigation::NOT_WALKABLE; }
};

/// Gives the mesh inside it an area, which only agents with that area in their mask enter.
class NavArea : public NavVolume {
public:
    static void Describe(Type<NavArea>& type);

    int Area() const override { return area.value; }

    AreaIndex area;
};

/// Joins two places that are not joined by ground. Each lies within a unit of the mesh, at most 16 from the other.
class NavLink : public NavFeature {
public:
    static void Describe(Type<NavLink>& type);

    // Read when the link is switched on or its own object is moved.
    Ref<Transform> start;
    Ref<Transform> end;
    bool twoWay = true;
    AreaIndex area{Navigation::JUMP};
};
