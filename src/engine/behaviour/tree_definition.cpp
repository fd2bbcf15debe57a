/*
 * Turns a tree's XML into a list of variables and a hierarchy of nodes with prototype tasks.
 * `Read` goes through `TryTask` into `ReadTask`, which recurses for child elements, or into
 * `ReadSubtree`, which calls `Read` for another file. All these files share one variable list.
 * Faults are gathered so that reading can go on past a bad element, and the constructor throws
 * them together at the end.
 */
#include "engine/behaviour/tree_definition.h"

#include "engine/base/lists.h"
#include "engine/data/fault_list.h"
#include "engine/data/type_registry.h"
#include "engine/data/xml_file.h"

namespace Behaviour {
namespace {

using Node = TreeDefinition::Node;

/// Reads one tree together with the trees it includes, whose variables join its own.
class TreeReader {
public:
    // Publishes the list through the service, where the fields' codec looks up "$name" while tasks
    // are read. The destructor puts the outer list back, also when reading throws.
    explicit TreeReader(std::vector<Variable>& variables)
        : variables(variables), outerVariables(std::exchange(Service<DeclaredVariables>().variables, &variables)) {}
    ~TreeReader() { Service<DeclaredVariables>().variables = outerVariables; }
    TreeReader(const TreeReader&) = delete;
    TreeReader& operator=(const TreeReader&) = delete;

    Node Read(const std::string& path) {
        const XmlFile file(path);
        const DataNode tree = file.Root("Tree");
        tree.AllowOnly("");
        const std::vector<DataNode> parts = tree.Children();
        const bool hasVariables = !parts.empty() && parts.front().Name() == "Variables";
        if (Count(parts) != (hasVariables ? 2 : 1)) tree.Fail("expected one task, after any <Variables>");
        if (hasVariables) {
            // Must come before the tasks are read, as their fields turn names into indexes at
            // once.
            for (const DataNode& element : parts.front().Children()) faults.Try(element, [&] { Declare(element); });
        }

        // Holds just the chain of files being read. A tree may thus be included twice side by
        // side, while A including B including A is caught.
        openFiles.push_back(path);
        Node root = TryTask(parts.back());
        openFiles.pop_back();
        return root;
    }

    FaultList faults;

private:
    /// The first declaration of a name gives its value.
    void Declare(const DataNode& element) {
        auto variable = element.As<Variable>();
        const int known = FindVariable(variables, variable.name);
        // Entries are only appended, so indexes already stored in fields stay right. An including
        // tree declares first, so its value wins over that of a subtree.
        if (known < 0) return variables.push_back(std::move(variable));
        if (variables[known].value.index() != variable.value.index()) {
            element.Fail("\"{}\" is already declared with another type", variable.name);
        }
    }

    Node TryTask(const DataNode& element) {
        Node node;
        // After a fault the node stays empty, with a null `type`. It still counts as a child, so
        // the parent does not complain about a missing one as well.
        faults.Try(element, [&] { node = element.Name() == "Subtree" ? ReadSubtree(element) : ReadTask(element); });
        return node;
    }

    Node ReadSubtree(const DataNode& element) {
        element.AllowOnly("tree");
        if (!element.Children().empty()) element.Fail("it takes nothing inside");
        const auto name = element.Get<std::string>("tree");
        const std::string path = Service<Content>().FileOf(TreeDefinition::KIND, name);
        if (path.empty()) element.Fail("there is no tree \"{}\"", name);
        if (Contains(openFiles, path)) element.Fail("\"{}\" includes itself", name);
        // The included tree's root takes the place of the `Subtree` element, which leaves no node
        // of its own.
        return Read(path);
    }

    Node ReadTask(const DataNode& element) {
        const TypeInfo& type = Service<TypeRegistry>().ClassOf(element);
        Node node{.type = &type, .prototype = type.Create<Task>()};
        if (const auto* composite = dynamic_cast<const Composite*>(node.prototype.get())) {
            for (const DataNode& child : element.Children()) node.children.push_back(TryTask(child));
            // The child elements of a composite are tasks, so its fields can come from attributes
            // alone.
            for (const DataNode& value : element.Attributes()) type.ReadField(*composite, value.Name(), value);
            const std::string_view complaint = composite->CheckChildCount(Count(node.children));
            if (!complaint.empty()) element.Fail("{}", complaint);
        } else {
            type.ReadFields(*node.prototype, element);
        }
        const std::vector<std::string_view> missing = type.MissingFields(*node.prototype);
        if (!missing.empty()) element.Fail("\"{}\" is missing", missing.front());
        return node;
    }

    std::vector<Variable>& variables;
    const std::vector<Variable>* outerVariables;  // a field may name a template that has a tree of its own
    std::vector<std::string> openFiles;
};

}  // namespace

TreeDefinition::TreeDefinition(const std::string& file) {
    TreeReader reader(variables);
    root = reader.Read(file);
    reader.faults.ThrowIfAny();
}

}  // namespace Behaviour
