/*
 * Turns a tree of shape elements into one mesh. Build works on an element in a fixed order: it
 * settles the style, makes the body, poses it, repeats it, mirrors it and last rejects whatever
 * nobody asked for. Groups, grounds and scatters call Build again for their children, handing down
 * a Style by value, so a child cannot change its siblings' style. Colour, glow, dye and roughness
 * are put on by Finished where faces are made, and the outer levels then move and join the
 * results. A ground also lends its Terrain to its direct children, so that they can stand on it.
 */
#include "engine/render/shapes/shape_builder.h"

#include "engine/render/model.h"
#include "engine/render/shapes/noise.h"
#include "engine/render/shapes/primitives.h"
#include "engine/render/shapes/shape_element.h"
#include "engine/render/shapes/terrain.h"

namespace {

constexpr int MAX_SIDES = 256;
constexpr int MAX_COPIES = 10'000;
constexpr size_t MAX_VERTICES = 2'000'000;

/// What a shape hands down to those inside it.
struct Style {
    Color color;
    std::optional<Color> topColor;
    float vary = 0;
    float rough = 0;
    float glow = 0;
    int dye = 0;
    uint32_t seed = 0;
    const Terrain* ground = nullptr;  // only for the ground's own children
};

Mesh Build(ShapeElement& element, Style style);

// Scales red, green and blue but keeps alpha; an amount of -0.08 leaves 0.92 of the colour.
Color Brightened(Color color, float amount) {
    return color * Color{1 + amount, 1 + amount, 1 + amount, 1};
}

// An own colour or dye replaces the inherited colour, top colour and dye together: a dye alone
// starts from white, and a colour alone clears the dye. The element's own topColor is read after
// that reset, so it survives.
Style ReadStyle(ShapeElement& element, Style style) {
    const auto ownColor = element.Find<Color>("color");
    const int dye = element.Count("dye", 0, 0, Dyes::COUNT);
    if (ownColor || dye != 0) {
        style.color = ownColor.value_or(Color::WHITE);
        style.topColor.reset();
        style.dye = dye;
    }
    if (const auto color = element.Find<Color>("topColor")) style.topColor = color;
    style.vary = element.Get("vary", style.vary);
    style.rough = element.Get("rough", style.rough);
    style.glow = element.Get("glow", style.glow);
    style.seed = static_cast<uint32_t>(element.Get("seed", static_cast<int>(style.seed)));
    return style;
}

/// Turns bare faces into a surface.
Mesh Finished(Mesh mesh, const Style& style) {
    mesh.Commit();
    // The bounds are taken before roughening moves the vertices, so the gradient runs over the
    // smooth shape.
    const Bounds bounds = mesh.LocalBounds();
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 point = vertex.position;
        const float height = InverseLerp(bounds.min.y, bounds.max.y, point.y);
        vertex.color = vertex.color * Lerp(style.color, style.topColor.value_or(style.color), height);
        vertex.glow = style.glow;
        vertex.dye = style.dye;
        for (int axis = 0; axis < 3 && style.rough != 0; ++axis) {
            // The noise depends on the original position, not on the vertex. Faces share no
            // vertices, but corners at the same place move alike, and no cracks open between them.
            // Sampling vertex.position instead would mix in the axes already moved.
            vertex.position[axis] += style.rough * Noise::At(point, style.seed + axis);
        }
    }
    mesh.CalculateNormals();
    if (style.vary != 0) {
        // The corners of a face share their normal, and so get the same shade.
        for (Vertex& vertex : mesh.vertices) {
            vertex.color = Brightened(vertex.color, style.vary * Noise::At(vertex.normal * 0.1f, style.seed));
        }
    }
    return mesh;
}

Mesh ReadCylinder(ShapeElement& element, bool pointed) {
    const float radius = element.Get("radius", 0.5f), half = element.Get("height", 1.0f) / 2;
    // The outline starts and ends on the axis, so the lathe makes the caps too. A cone never asks
    // for topRadius, which leaves that attribute to be rejected.
    const Vec2 outline[] = {
        {0, -half}, {radius, -half}, {pointed ? 0 : element.Get("topRadius", radius), half}, {0, half}};
    return Primitives::Lathe(outline, element.Count("sides", 6, 3, MAX_SIDES));
}

Mesh ReadPrimitive(ShapeElement& element) {
    const std::string_view kind = element.Name();
    // A lambda, so that `sides` is asked for just by the shapes that use it and is reported on a
    // box or a quad.
    const auto sides = [&] { return element.Count("sides", 6, 3, MAX_SIDES); };
    if (kind == "Box") {
        const Vec3 size = element.Get("size", Vec3(1));
        unsigned open = 0;
        for (const std::string& face : element.Get("open", std::vector<std::string>())) {
            static const std::pair<std::string_view, unsigned> FACES[] = {
                {"left", Primitives::BOX_LEFT},
                {"right", Primitives::BOX_RIGHT},
                {"bottom", Primitives::BOX_BOTTOM},
                {"top", Primitives::BOX_TOP},
                {"back", Primitives::BOX_BACK},
                {"front", Primitives::BOX_FRONT},
                {"ends", Primitives::BOX_LEFT | Primitives::BOX_RIGHT}};
            const auto named = std::ranges::find(FACES, face, &std::pair<std::string_view, unsigned>::first);
            if (named == std::end(FACES)) element.Fail(fmt::format("\"{}\" is no face of a box", face));
            open |= named->second;
        }
        return Primitives::Box(size, element.Get("top", Vec2(size.x, size.z)), element.Get("shift", Vec2()), open);
    }
    if (kind == "Quad") return Primitives::Quad(element.Get("size", Vec2(1)));
    if (kind == "Cylinder" || kind == "Cone") return ReadCylinder(element, kind == "Cone");
    if (kind == "Sphere") {
        return Primitives::Sphere(element.Get("radius", 0.5f), sides(), element.Count("rings", 4, 2, MAX_SIDES));
    }
    if (kind == "Lathe")
        return Primitives::Lathe(element.List<Vec2>("outline", 2), sides(), element.Get("arc", 360.0f));
    if (kind == "Extrude") return Primitives::Extrusion(element.List<Vec2>("outline", 3), element.Get("depth", 0.1f));
    if (kind == "Tube") {
        const float radius = element.Get("radius", 0.1f);
        return Primitives::Tube(element.List<Vec3>("points", 2), radius, element.Get("endRadius", radius), sides());
    }
    element.Fail("there is no such shape");
}

Mesh ReadRoof(ShapeElement& element, Style style) {
    Primitives::RoofPlan plan;
    plan.size = element.Get("size", plan.size);
    // A size of 4 by 3 gives a ridge of 4 - 2.1 = 1.9. A roof much deeper than wide gets 0 and
    // becomes a pyramid.
    plan.ridge = element.Get("ridge", std::max(plan.size.x - plan.size.z * 0.7f, 0.0f));
    plan.curl = element.Get("curl", plan.curl);
    plan.thickness = element.Get("thickness", plan.thickness);
    plan.tileWidth = element.Get("tileWidth", plan.tileWidth);
    plan.tileColor = element.Get("color", plan.tileColor);
    plan.trimColor = element.Get("trimColor", plan.trimColor);
    plan.underColor = element.Get("underColor", plan.underColor);
    // ReadStyle has put the same `color` attribute into the style. Finished multiplies by it,
    // which would tint the tiles twice and stain the trim and the underside.
    style.color = Color::WHITE;
    style.topColor.reset();
    return Finished(Primitives::Roof(plan), style);
}

void AddCopy(Mesh& mesh, const Mesh& shape, const Mat4& matrix, const ShapeElement& element) {
    // Checked before appending, so that a large count fails before the memory for it is taken.
    if (mesh.vertices.size() + shape.vertices.size() > MAX_VERTICES) element.Fail("the model has too many vertices");
    mesh.Append(shape, matrix);
}

Mesh ReadGroup(ShapeElement& element, Style style) {
    style.ground = nullptr;
    Mesh mesh;
    for (ShapeElement& child : element.Children()) {
        // Gives each child another seed, so that equal siblings differ: 1 becomes 38 and then
        // 1185. Inserting a child changes the seeds of those after it.
        style.seed = style.seed * 31 + 7;
        AddCopy(mesh, Build(child, style), {}, child);
    }
    return mesh;
}

Mesh ReadScatter(ShapeElement& element, const Style& style) {
    const Mesh shape = ReadGroup(element, style);
    const int count = element.Count("count", 10, 0, MAX_COPIES);
    const Vec3 center = element.Get("at", Vec3());
    const Vec2 area = element.Get("area", Vec2()), hole = element.Get("hole", Vec2());
    const Vec3 shell = element.Get("shell", Vec3());
    const Vec2 sizes = element.Get("sizes", Vec2(1));
    const float tilt = element.Get("tilt", 0.0f), shades = element.Get("shades", 0.08f);
    const float clearance = element.Get("clearance", 0.0f);

    Mesh mesh;
    // The copies share one stream, so adding, removing or reordering a draw below changes where
    // the later ones land for the same seed.
    RandomStream random(style.seed);
    // With a count of 10 it gives up after 300 tries, so a hole as large as the area ends with
    // fewer copies and not in an endless loop.
    for (int placed = 0, tries = 0; placed < count && tries < count * 30; ++tries) {
        const Vec2 offset = Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)} * area;
        if (Rect{-hole / 2.0f, hole / 2.0f}.Contains(offset)) continue;
        Vec3 point = center + Vec3(offset.x, 0, offset.y) + random.OnUnitSphere() * shell;
        if (style.ground) {
            // Clearance is below 0 on a painted feature, so even the default of 0 keeps copies off
            // the paths.
            if (style.ground->Clearance({point.x, point.z}) < clearance) continue;
            point.y += style.ground->Height({point.x, point.z});
        }
        const Quat rotation = Euler({random.Range(-tilt, tilt), random.Range(0.0f, 360.0f), random.Range(-tilt, tilt)});
        const size_t first = mesh.vertices.size();
        AddCopy(mesh, shape, ComposeMatrix(point, rotation, Vec3(random.Range(sizes.x, sizes.y))), element);
        const float shade = random.Range(-shades, shades);
        for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) vertex.color = Brightened(vertex.color, shade);
        ++placed;
    }
    return mesh;
}

// Returns nothing, before asking for any attribute, when the element is no feature; the ground
// then builds it as a shape.
std::optional<Terrain::Feature> ReadFeature(ShapeElement& element) {
    Terrain::Feature feature;
    if (element.Name() == "Path") {
        feature.points = element.List<Vec2>("points", 2);
        feature.radius = Vec2(element.Get("width", 2.5f) / 2);
    } else if (element.Name() == "Patch") {
        feature.points = {element.Get("at", Vec2())};
        feature.radius = element.Get("size", Vec2(4)) / 2.0f;
        feature.square = element.Get("square", false);
    } else {
        return std::nullopt;
    }
    feature.rise = element.Get("rise", feature.rise);
    feature.levels = element.List<float>("level", 0);
    feature.bank = element.Get("bank", feature.bank);
    feature.color = element.Find<Color>("color");
    if (!(std::min({feature.radius.x, feature.radius.y, feature.bank}) > 0)) element.Fail("sizes must be above 0");
    // Features do not pass through Build, so their unread attributes have to be rejected here.
    element.RejectUnread();
    return feature;
}

Mesh ReadGround(ShapeElement& element, Style style) {
    Terrain terrain;
    terrain.size = element.Get("size", terrain.size);
    terrain.cell = element.Get("cell", terrain.cell);
    terrain.bumps = element.Get("bumps", terrain.bumps);
    terrain.border = element.Get("border", terrain.border);
    terrain.borderHeight = element.Get("borderHeight", terrain.borderHeight);
    terrain.color = style.color;
    terrain.patchColor = element.Get("patchColor", style.color);
    terrain.seed = style.seed;
    // Limits the grid inside the border: a size of 100 needs a cell of at least 0.25. The
    // comparisons are phrased so that NaN fails as well.
    const auto isSane = [&](float length) { return length > 0 && length / terrain.cell <= 400; };
    if (!(terrain.cell > 0) || !isSane(terrain.size.x) || !isSane(terrain.size.y) || !std::isfinite(terrain.border)) {
        element.Fail("the ground must be from 1 to 400 cells across");
    }

    // Shapes wait until the features have been read, because their heights and clearances depend
    // on features that may come later in the list.
    std::vector<ShapeElement> shapes;
    for (ShapeElement& child : element.Children()) {
        const std::optional<Terrain::Feature> feature = ReadFeature(child);
        feature ? terrain.features.push_back(*feature) : shapes.push_back(child);
    }
    // The terrain has already painted its vertices with the style's colour, so the style passed
    // here leaves colour out.
    Mesh mesh = Finished(terrain.Build(), {.vary = style.vary, .glow = style.glow, .seed = style.seed});
    const size_t landCount = mesh.vertices.size();
    for (ShapeElement& shape : shapes) {
        style.seed = style.seed * 31 + 7;
        AddCopy(mesh, Build(shape, {.seed = style.seed, .ground = &terrain}), {}, shape);
    }
    // Nobody should trip over grass, or walk off into the border.
    const Vec2 reach = (terrain.size + terrain.cell) / 2.0f;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vertex& vertex = mesh.vertices[i];
        vertex.isSolid = i < landCount && Rect{-reach, reach}.Contains({vertex.position.x, vertex.position.z});
    }
    return mesh;
}

Mesh ReadBody(ShapeElement& element, const Style& style) {
    if (element.Name() == "Group") return ReadGroup(element, style);
    if (element.Name() == "Ground") return ReadGround(element, style);
    if (element.Name() == "Roof") return ReadRoof(element, style);
    if (element.Name() != "Use") return Finished(ReadPrimitive(element), style);

    // The template's mesh keeps its own surface. The style is not applied to it, and the tint
    // colours this copy alone.
    const Ref<Model> model = element.Template("template").GetComponent<Model>();
    if (!model) element.Fail("the template has no Model on its root");
    Mesh mesh = model->GetMesh();
    const Color tint = element.Get("tint", Color::WHITE);
    for (Vertex& vertex : mesh.vertices) vertex.color = vertex.color * tint;
    return mesh;
}

Mat4 ReadPose(ShapeElement& element, Mesh& shape, const Terrain* ground) {
    Vec3 position = element.Get("at", Vec3());
    if (ground) position.y += ground->Height({position.x, position.z});
    Mat4 pose = ComposeMatrix(position, Euler(element.Get("rotation", Vec3())), element.Get("scale", Vec3(1)));

    const std::string anchor = element.Get("anchor", std::string());
    if (anchor.empty()) return pose;
    if (anchor != "bottom" && anchor != "top") element.Fail("anchor is 'bottom' or 'top'");
    shape.Commit();
    const Vec3 end = anchor == "top" ? shape.LocalBounds().max : shape.LocalBounds().min;
    // The shift is the rightmost factor, so it acts before scale and rotation. A shape from -0.5
    // to 0.5 anchored at the bottom rises by 0.5, and its base then sits at `at`.
    return pose * ComposeMatrix({0, -end.y, 0}, {}, Vec3(1));
}

Mesh Repeated(ShapeElement& element, const Mesh& shape, const Mat4& pose) {
    const int count = element.Count("count", 1, 0, MAX_COPIES);
    const Vec3 step = element.Get("step", Vec3()), turn = element.Get("turn", Vec3());
    const float grow = element.Get("grow", 1.0f);
    Mesh mesh;
    for (int i = 0; i < count; ++i) {
        const auto n = static_cast<float>(i);
        // The pose comes first, so copies turn and grow about the parent's origin and not about
        // their own centre. At (1, 0, 0), a turn of 90 about y with a count of 4 makes a ring.
        // Copy 0 has the pose alone, and a count of 0 gives an empty mesh.
        AddCopy(mesh, shape, ComposeMatrix(step * n, Euler(turn * n), Vec3(std::pow(grow, n))) * pose, element);
    }
    return mesh;
}

Mesh Build(ShapeElement& element, Style style) {
    style = ReadStyle(element, style);
    Mesh mesh;
    // A scatter reads `at` and `count` itself, so it must not go through ReadPose and Repeated.
    if (element.Name() == "Scatter") {
        mesh = ReadScatter(element, style);
    } else {
        Mesh shape = ReadBody(element, style);
        mesh = Repeated(element, shape, ReadPose(element, shape, style.ground));
    }
    for (const char axis : element.Get("mirror", std::string())) {
        if (axis < 'x' || axis > 'z') element.Fail("mirror takes the letters x, y and z");
        Vec3 flip(1);
        flip[axis - 'x'] = -1;
        // Each letter doubles what is there, so "xz" makes four. The mesh is copied first because
        // appending it to itself would read from a vector that is growing.
        AddCopy(mesh, Mesh(mesh), ComposeMatrix({}, {}, flip), element);
    }
    // This has to stay last, since an attribute read after it would already have been reported.
    element.RejectUnread();
    return mesh;
}

}  // namespace

Mesh BuildShape(ShapeElement& element, uint32_t seed) {
    return Build(element, {.seed = seed});
}
