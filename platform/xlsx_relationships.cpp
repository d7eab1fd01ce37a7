/*
 * Reads a part's relationships part and hands each Relationship to a callback. Each one has its
 * type cut to the last URI segment and, unless external, its target resolved into a package path.
 * The walk holds the source folder and the callback by reference, which outlive it because
 * read_xlsx_relationships keeps the walk only for the read. The path helpers build a part's folder
 * and the name of its relationships part, and keep_lowest picks one relationship of a kind.
 */
#include "platform/xlsx_relationships.h"

#include <vector>

#include "platform/xlsx_names.h"

namespace {

// A relationship target resolved against the folder of its source part.
std::string resolve(const std::string& folder, const std::string& target)
{
    // A target that starts with / is taken from the package root, and any other follows the source
    // folder.
    std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : folder + target;
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string piece = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Pieces are taken in order: .. drops the last kept piece but never climbs above the root,
        // and empty pieces and . are dropped. For example, folder "xl/" with target
        // "../docProps/app.xml" gives "docProps/app.xml".
        if (piece == "..") {
            if (!pieces.empty())
                pieces.pop_back();
        } else if (!piece.empty() && piece != ".") {
            pieces.push_back(piece);
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    std::string joined;
    for (const std::string& piece : pieces)
        joined += (joined.empty() ? "" : "/") + piece;
    return joined;
}

enum class t_relationships_walk_place { outside, relationships, relationship, other };

// The Relationship elements of the root Relationships; whatever else the
// part holds is passed over.
class t_relationships_walk : public t_xlsx_start_walk<t_relationships_walk_place> {
    using t_place = t_relationships_walk_place;

public:
    t_relationships_walk(const std::string& source_folder, const std::function<void(t_xlsx_relationship)>& keep)
        : source_folder_(source_folder), keep_(keep)
    {
    }

    bool start(t_xml_name name, const t_xml_attributes& attributes) override
    {
        t_place place = t_place::other;
        switch (places_.current()) {
        case t_place::outside:
            if (is_relationships_element(name, "Relationships"))
                place = t_place::relationships;
            break;
        case t_place::relationships:
            if (is_relationships_element(name, "Relationship")) {
                // Elements nested inside a Relationship fall to other, so they are never kept.
                place = t_place::relationship;
                keep(attributes);
            }
            break;
        case t_place::relationship:
        case t_place::other:
            break;
        }
        places_.enter(place);
        return true;
    }

private:
    void keep(const t_xml_attributes& attributes)
    {
        auto value = [&](const char* attribute) {
            const char* found = attributes.get(attribute);
            return found ? std::string(found) : std::string();
        };
        t_xlsx_relationship r{value("Id"), value("Type"), value("Target")};
        const std::size_t slash = r.type.rfind('/');
        // A type URI ending in /worksheet becomes worksheet, and a type with no slash is kept
        // whole.
        if (slash != std::string::npos)
            r.type = r.type.substr(slash + 1);
        // Targets marked External are kept as written, unresolved.
        if (value("TargetMode") != "External")
            r.target = resolve(source_folder_, r.target);
        keep_(std::move(r));
    }

    const std::string& source_folder_;
    const std::function<void(t_xlsx_relationship)>& keep_;
};

}  // namespace

std::string xlsx_folder_of(const std::string& part)
{
    const std::size_t slash = part.rfind('/');
    // A part at the root has the empty folder, and any other folder keeps its trailing slash so a
    // target can be appended to it directly.
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

std::string xlsx_relationships_of(const std::string& part)
{
    const std::size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    // For example, "xl/worksheets/sheet1.xml" gives "xl/worksheets/_rels/sheet1.xml.rels", and a
    // root part "x.xml" gives "_rels/x.xml.rels".
    return folder + "_rels/" + file + ".rels";
}

bool read_xlsx_relationships(t_xlsx_package& package, const std::string& name, const std::string& source_folder,
                             bool needed, std::size_t max_bytes, std::string& error,
                             const std::function<void(t_xlsx_relationship)>& keep)
{
    t_relationships_walk walk(source_folder, keep);
    return read_xlsx_part(package, name, max_bytes, needed, error, walk);
}

void keep_lowest(std::optional<t_xlsx_relationship>& kept, t_xlsx_relationship r)
{
    // Ids compare as strings, so "rId10" comes before "rId2", and on equal ids the later
    // relationship wins.
    if (!kept || r.id <= kept->id)
        kept = std::move(r);
}
