/*
 * Reads clip files in document order into the public clips list, with rig filled along the way.
 * ReadFile hands each child element to the reader for its kind and calls itself for an include, so
 * included poses and clips count as earlier ones from there on. A key starts as a copy of the key
 * before it, is replaced by composed poses if it names any, and takes its own joint attributes
 * last. Poses, the receiver and the elements of finished clips are kept as members across all the
 * files, which is why poses, clips and includes must come before what refers to them.
 */
#include "engine/animation/authoring/clip_reader.h"

#include "engine/animation/clip_set.h"
#include "engine/core.h"

namespace {

/// "Name" or "Name(argument, ...)". An argument is the first of integer, number and text that it can be read as.
ClipEvent ReadCall(const DataNode& where, std::string_view text, float time) {
    // For "Step(1, 2)" the bracket is at 4 of 10 characters, so the list taken below is the 4
    // characters "1, 2", without either bracket.
    const std::size_t open = text.find('(');
    ClipEvent event{time, std::string(Trim(text.substr(0, open)))};
    if (open == text.npos) return event;
    if (!text.ends_with(')')) where.Fail("\"{}\" is not of the form Name(...)", text);
    for (const std::string_view argument : SplitList(text.substr(open + 1, text.size() - open - 2))) {
        if (const auto whole = ParseInt(argument)) {
            event.arguments.emplace_back(*whole);
        } else if (const auto number = ParseFloat(argument)) {
            event.arguments.emplace_back(*number);
        } else {
            event.arguments.emplace_back(std::string(argument));
        }
    }
    return event;
}

}  // namespace

void ClipReader::ReadFile(const std::string& file) {
    // The document is kept because clipElements holds on to its elements for later clips. A list
    // does not move its entries when an include adds another during this loop.
    const DataNode root = files.emplace_back(file).Root("Clips");
    root.AllowOnly("receiver");
    // A file without the attribute keeps the receiver already in force, such as that of the file
    // including it.
    receiver = root.Get("receiver", receiver);
    for (const DataNode& element : root.Children()) {
        if (element.Name() == "Rig") {
            rig.Read(element);
        } else if (element.Name() == "Pose") {
            ReadPose(element);
        } else if (element.Name() == "Clip") {
            ReadClip(element);
        } else if (element.Name() == "Include") {
            const std::string included =
                fmt::format("{}/{}.xml", ClipSet::KIND.folder, element.Get<std::string>("file"));
            if (!Service<Content>().Exists(included)) element.Fail("there is no file {}", included);
            // A file is listed before its children are read, so a circle of includes ends here
            // instead of recursing forever.
            if (std::ranges::count(files, included, &XmlFile::Path) > 0) element.Fail("{} is included twice", included);
            ReadFile(included);
        } else {
            element.Fail("expected <Rig>, <Pose>, <Clip> or <Include>");
        }
    }
}

void ClipReader::ReadPose(const DataNode& element) {
    const std::optional<DataNode> base = element.Attribute("base");
    // The pose's own joints are set after the base is composed, so they win over it.
    Rig::Settings settings = base ? Compose(*base) : Rig::Settings();
    SetJoints(settings, element, "name base");
    if (!poses.emplace(element.Get<std::string>("name"), std::move(settings)).second) element.Fail("the name is taken");
}

void ClipReader::ReadClip(const DataNode& element) {
    element.AllowOnly("name like with loop length velocity");
    // With "like", the keys and any attribute not given here come from the earlier clip's own
    // element. What that clip itself took from another is not followed.
    const DataNode* model = &element;
    if (const auto like = element.Attribute("like")) {
        const auto found = clipElements.find(like->Text());
        if (found == clipElements.end()) like->Fail("there is no earlier clip \"{}\"", like->Text());
        model = &found->second;
    }
    const auto inherited = [&](std::string_view name, auto fallback) {
        return element.Get(name, model->Get(name, fallback));
    };
    KeyedClip clip{.name = element.Get<std::string>("name"),
                   .loops = inherited("loop", false),
                   .length = inherited("length", 0.0f),
                   .velocity = inherited("velocity", Vec3{})};
    // The keys are read anew rather than copied, so that another "with" can give them other poses:
    // "*Raise" becomes "SwordRaise" with "Sword".
    for (const DataNode& key : model->Children()) ReadKey(key, inherited("with", std::string()), clip);
    if (clip.keys.empty()) element.Fail("a clip needs a key");
    // A lone key sits at time 0 and says nothing of how long the clip lasts.
    if (clip.keys.size() == 1 && clip.length <= 0) element.Fail("a clip of one key needs a length");
    // The name is entered after the lookup above, so a clip cannot be like itself, and before the
    // move below empties it.
    if (!clipElements.emplace(clip.name, element).second) element.Fail("the name is taken");
    clips.push_back(std::move(clip));
}

void ClipReader::ReadKey(const DataNode& element, std::string_view with, KeyedClip& clip) {
    if (element.Name() != "Key") element.Fail("expected <Key>");
    // Settings and travel carry over from the previous key, so a key states just what changes. The
    // ease does not carry over.
    KeyedClip::Key key = clip.keys.empty() ? KeyedClip::Key() : clip.keys.back();
    const auto time = element.Get<float>("at");
    // The copied key still holds the previous time here, so this test must come before the new
    // time is stored.
    const bool isInOrder = clip.keys.empty() ? time == 0 : time > key.time;
    if (!isInOrder) element.Fail("keys start at 0 and follow one another in time");

    key.time = time;
    key.ease = element.Get("ease", KeyEase::Smooth);
    key.travel = element.Get("travel", key.travel);
    // A pose replaces everything carried over, joints it does not mention included.
    if (const auto pose = element.Attribute("pose"))
        key.settings = Compose(pose->WithText(ReplaceAll(pose->Text(), "*", with)));
    SetJoints(key.settings, element, "at pose ease travel event call");
    clip.keys.push_back(std::move(key));
    // The events take their time from the last key in the clip, so the key must be in place by
    // now.
    ReadEvents(element, clip);
}

void ClipReader::ReadEvents(const DataNode& key, KeyedClip& clip) const {
    const float time = clip.keys.back().time;
    if (const auto names = key.Attribute("event")) {
        if (receiver.empty()) names->Fail("<Clips> names no receiver");
        // Each word becomes a call of the receiver with that word as its one argument.
        for (const std::string_view name : Words(names->Text()))
            clip.events.push_back({time, receiver, {std::string(name)}});
    }
    if (const auto calls = key.Attribute("call")) {
        // Semicolons part the calls, since commas already part the arguments within one.
        for (const std::string_view call : SplitList(calls->Text(), ';'))
            clip.events.push_back(ReadCall(*calls, call, time));
    }
}

Rig::Settings ClipReader::Compose(const DataNode& poseNames) {
    Rig::Settings settings;
    // Poses are laid over one another slot by slot: in "Walk ~Wave" the mirrored Wave wins
    // wherever both set the same channel of a joint.
    for (const std::string_view word : Words(poseNames.Text())) {
        const bool isMirrored = word.starts_with('~');
        const auto found = poses.find(word.substr(isMirrored ? 1 : 0));
        if (found == poses.end()) poseNames.Fail("there is no earlier pose \"{}\"", word);
        for (const auto& [slot, value] : isMirrored ? rig.Mirrored(found->second) : found->second)
            settings[slot] = value;
    }
    return settings;
}

void ClipReader::SetJoints(Rig::Settings& settings, const DataNode& element, std::string_view otherAttributes) {
    // The caller lists the attributes it reads itself, and whatever is left must be a joint's
    // channel.
    const std::vector<std::string_view> others = Words(otherAttributes);
    for (const DataNode& attribute : element.Attributes()) {
        if (Contains(others, attribute.Name())) continue;
        // The cast matters because isupper is undefined for a negative char.
        if (!std::isupper(static_cast<unsigned char>(attribute.Name().front()))) {
            attribute.Fail("<{}> has no such attribute, and a joint's name starts with a capital", element.Name());
        }
        rig.Set(settings, attribute);
    }
}
