#include "engine/ui/layout_faults.h"

#include <ostream>

#include "engine/platform/screen.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/ui_root.h"

namespace {

constexpr float LEAST_SHOWN_ALPHA = 0.05f;
constexpr float TOLERANCE = 1;  // layout pixels

/// What may not lie on another thing beside it: a text, a touch box, or an image, which may not lie under a text.
struct Solid {
    enum class Kind { Text, Touch, Image };

    const SceneObject* object;
    Rect rect;  // in the world
    Kind kind;
    bool isOutlined = false;  // a text with an outline or a shadow, which is made to be read over a picture
};

/// What shows of one object and all below it.
struct Shown {
    const SceneObject* object;
    std::optional<Rect> own;  // of its widget, in the world
    Rect bounds;              // around it and all that shows below it
    std::vector<Solid> solids;
    bool hasText = false;
};

float Tolerance() {
    return TOLERANCE * UiRoot::WorldScale();
}

bool Holds(const Rect& outer, const Rect& inner) {
    const float tolerance = Tolerance();
    return inner.min.x >= outer.min.x - tolerance && inner.min.y >= outer.min.y - tolerance &&
           inner.max.x <= outer.max.x + tolerance && inner.max.y <= outer.max.y + tolerance;
}

bool LieOnEachOther(const Rect& a, const Rect& b) {
    const Vec2 overlap = a.Intersection(b).Size();
    return overlap.x > Tolerance() && overlap.y > Tolerance();
}

/// Two images may lie on each other, and a text on an image that holds it, or that it is outlined to be read over.
bool Clash(const Solid& one, const Solid& other) {
    using Kind = Solid::Kind;
    if (one.kind == Kind::Image && other.kind == Kind::Image) return false;
    if (one.kind == Kind::Image || other.kind == Kind::Image) {
        const Solid& text = one.kind == Kind::Text ? one : other;
        const Solid& image = one.kind == Kind::Image ? one : other;
        if (text.kind != Kind::Text || text.isOutlined || Holds(image.rect, text.rect)) return false;
    }
    return LieOnEachOther(one.rect, other.rect);
}

Rect Around(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

std::string PathBelow(const SceneObject& object, const SceneObject& top) {
    if (&object == &top || !object.Parent()) return object.name;
    return PathBelow(*object.Parent(), top) + "/" + object.name;
}

std::string Quoted(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return "\"" + text + "\"";
}

Layering LayeringAbove(const SceneObject& object) {
    Layering layering = object.Parent() ? LayeringAbove(*object.Parent()) : Layering();
    if (object.Parent()) {
        ForEachUiComponent(*object.Parent(), [&](const UiComponent& component) { component.PassDown(layering, 0); });
    }
    return layering;
}

class Inspection {
public:
    explicit Inspection(const SceneObject& top)
        : top(top), screen{Vec2(UiRoot::ScreenToWorld({})), Vec2(UiRoot::ScreenToWorld(Screen::Size()))} {}

    std::vector<LayoutFault> faults;

    /// Gathers what shows of the object, and reports the faults of its labels and among its children. Nothing when
    /// nothing of it shows.
    std::optional<Shown> Look(const SceneObject& object, Layering layering, std::optional<Rect> box) {
        if (!object.IsActive()) return std::nullopt;
        const Widget* widget = nullptr;
        ForEachUiComponent(object, [&](const UiComponent& component) {
            component.PassDown(layering, 0);
            if (!widget) widget = dynamic_cast<const Widget*>(&component);
        });
        if (layering.alpha < LEAST_SHOWN_ALPHA || layering.isLifted) return std::nullopt;

        Shown shown{&object, {}, {}, {}};
        std::optional<Rect> bounds;
        const auto include = [&](const Rect& rect) { bounds = bounds ? Around(*bounds, rect) : rect; };
        const auto addSolid = [&](const Rect& rect, Solid::Kind kind, bool isOutlined = false) {
            const Rect seen = (layering.clip ? rect.Intersection(*layering.clip) : rect).Intersection(screen);
            if (seen.IsEmpty()) return;
            shown.solids.push_back({&object, seen, kind, isOutlined});
            shown.hasText = shown.hasText || kind == Solid::Kind::Text;
            include(seen);
        };
        if (widget && widget->Size() != Vec2() && !(dynamic_cast<const Panel*>(widget) && !layering.clip)) {
            const Rect own = widget->WorldRect().Intersection(screen);
            const Rect seen = layering.clip ? own.Intersection(*layering.clip) : own;
            if (!seen.IsEmpty()) {
                shown.own = seen;
                include(seen);
            }
        }
        if (const Ref<Label> label = object.GetComponent<Label>();
            label && label->IsEnabled() && !label->text.empty()) {
            LookAtText(*label, box);
            addSolid(RectToWorld(label->PrintedRect(), label->GetTransform()), Solid::Kind::Text,
                     label->effect != TextEffect::None);
        }
        // A control is where it is seen: a box that reaches beyond its widget only eases a finger's aim.
        if (const Ref<TouchBox> touch = object.GetComponent<TouchBox>(); touch && touch->IsEnabled()) {
            const Rect rect = touch->LocalRect();
            addSolid(shown.own
                         ? *shown.own
                         : RectToWorld({rect.min + touch->padding, rect.max - touch->padding}, touch->GetTransform()),
                     Solid::Kind::Touch);
        }
        if (const Ref<ImageWidget> image = object.GetComponent<ImageWidget>();
            image && image->IsEnabled() && image->NaturalSize() != Vec2()) {
            addSolid(image->WorldRect(), Solid::Kind::Image);
        }

        const std::optional<Rect> childBox = widget && widget->Size() != Vec2() ? widget->WorldRect() : box;
        std::vector<Shown> children;
        for (int i = 0; i < object.ChildCount(); ++i) {
            std::optional<Shown> child = Look(object.Child(i), layering, childBox);
            if (!child) continue;
            include(child->bounds);
            children.push_back(std::move(*child));
        }
        for (size_t a = 0; a < children.size(); ++a) {
            for (size_t b = a + 1; b < children.size(); ++b) LookAtSiblings(children[a], children[b]);
        }
        for (Shown& child : children) {
            shown.solids.insert(shown.solids.end(), child.solids.begin(), child.solids.end());
            shown.hasText = shown.hasText || child.hasText;
        }
        if (!bounds) return std::nullopt;
        shown.bounds = *bounds;
        return shown;
    }

private:
    void Report(const SceneObject& object, std::string what) {
        faults.push_back({PathBelow(object, top), std::move(what)});
    }

    /// `box` is the world rectangle of the nearest widget above it with a size.
    void LookAtText(const Label& label, const std::optional<Rect>& box) {
        if (!label.ShowsAllText()) {
            Report(label.GetObject(),
                   fmt::format("{} does not fit: it shows {}", Quoted(label.text), Quoted(label.ProcessedText())));
            return;
        }
        const Rect printed = RectToWorld(label.PrintedRect(), label.GetTransform());
        if (label.Size() != Vec2() && !Holds(label.WorldRect(), printed)) {
            Report(label.GetObject(), fmt::format("{} stands out of its box", Quoted(label.text)));
        } else if (box && box->Contains(Vec2(label.GetTransform().Position())) && !Holds(*box, printed)) {
            Report(label.GetObject(), fmt::format("{} runs off the widget it lies on", Quoted(label.text)));
        }
    }

    /// `b` is drawn over `a`.
    void LookAtSiblings(const Shown& a, const Shown& b) {
        const auto covers = [](const Shown& outer, const Shown& inner) {
            if (!outer.hasText && outer.own && Holds(*outer.own, inner.bounds)) return true;
            return std::ranges::any_of(outer.solids, [&](const Solid& solid) {
                return solid.kind == Solid::Kind::Touch && Holds(solid.rect, inner.bounds);
            });
        };
        if (covers(a, b) || covers(b, a)) return;
        // A text of the upper one that lies wholly on a picture of its own hides what lies below.
        const auto isBacked = [&](const Solid& text) {
            return std::ranges::any_of(b.solids, [&](const Solid& image) {
                return image.kind == Solid::Kind::Image && Holds(image.rect, text.rect);
            });
        };
        for (const Solid& one : a.solids) {
            for (const Solid& other : b.solids) {
                if (!Clash(one, other)) continue;
                if (one.kind == Solid::Kind::Image && other.kind == Solid::Kind::Text && isBacked(other)) continue;
                Report(*a.object, fmt::format("lies on {}: {} on {}", b.object->name, PathBelow(*one.object, *a.object),
                                              PathBelow(*other.object, *b.object)));
                return;
            }
        }
    }

    const SceneObject& top;
    Rect screen;  // in the world: what lies beyond it does not show
};

}  // namespace

std::ostream& operator<<(std::ostream& out, const LayoutFault& fault) {
    return out << fault.path << ": " << fault.what;
}

std::vector<LayoutFault> FindLayoutFaults(const SceneObject& top) {
    Inspection inspection(top);
    std::optional<Rect> box;
    for (Ref<SceneObject> above = top.Parent(); above && !box; above = above->Parent()) {
        const Ref<Widget> widget = above->GetComponent<Widget>();
        if (widget && widget->Size() != Vec2()) box = widget->WorldRect();
    }
    inspection.Look(top, LayeringAbove(top), box);
    return std::move(inspection.faults);
}
