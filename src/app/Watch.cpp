/*
 * Samples chosen values of the scene and prints them as CSV. The constructor turns each request
 * into a column and reads it once, so the scene has to be loaded by then. That first read fixes
 * the column's number of cells, which the header and each later row follow, so the rows keep their
 * shape whatever becomes of the value. `Column::Read` remembers the object it found and searches
 * by path again when it has none.
 */
#include "app/Watch.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/scene/Scene.h"

namespace app {
namespace {

constexpr std::string_view kAxes = "xyzw";

// Only the first element is tested for being a number. A list of one, or of more than four, stays
// in a single cell as JSON.
bool IsVector(const Json& value) {
    return value.IsArray() && value.Size() >= 2 && value.Size() <= kAxes.size() && value.Items()[0].IsNumber();
}

// Text with a comma, a quote or a line break is wrapped in quotes and its own quotes are doubled:
// `a"b` becomes `"a""b"`.
std::string Cell(const Json& value) {
    if (value.IsNull()) return "";
    if (value.IsBool()) return value.AsBool() ? "1" : "0";
    const std::string text = value.IsText() ? value.AsText() : value.Dump();
    if (text.find_first_of(",\"\n") == std::string::npos) return text;

    std::string quoted = "\"";
    for (char c : text) quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

// `Column::Read` uses the field it finds, and that field's `Storage`, without a test, so a member
// that is neither a value nor a stored field has to be turned down here. Names from the base types
// count as well.
void RequireReadable(const MemberPath& path, const Reader& reader) {
    std::vector<std::string> known;
    for (const TypeInfo* type = path.Type; type; type = type->Base) {
        for (const ValueInfo& value : type->Values) known.push_back(value.Name);
        for (const FieldInfo& field : type->Fields) {
            if (field.Storage) known.push_back(field.Name);
        }
    }
    if (std::ranges::count(known, path.Member) > 0) return;
    reader.Fail(Format("{0} has no value \"{1}\"{2}", path.Type->Name, path.Member, DidYouMean(path.Member, known)));
}

}  // namespace

Watch::Watch(const std::vector<std::string>& requests) {
    std::string header = "time";
    for (const std::string& request : requests) {
        const Column& column = m_Columns.emplace_back(MakeColumn(request));
        // A request `Door` with three cells gives `Door.x,Door.y,Door.z`; with one cell it keeps
        // its name as it is.
        for (std::size_t i = 0; i < column.Cells; ++i) {
            header += "," + Cell(column.Cells == 1 ? request : request + "." + kAxes[i]);
        }
    }
    if (!m_Columns.empty()) std::puts(header.c_str());
}

void Watch::PrintRow(double time) {
    if (m_Columns.empty()) return;
    std::string row = Format("{0:.4f}", time);
    for (Column& column : m_Columns) {
        const Json value = column.Read();
        for (std::size_t i = 0; i < column.Cells; ++i) {
            // Elements that the value no longer has become empty cells, and those beyond the
            // column's count are dropped.
            row += "," + Cell(column.Cells == 1 ? value : i < value.Size() ? value.Items()[i] : Json());
        }
    }
    std::puts(row.c_str());
}

Watch::Column Watch::MakeColumn(const std::string& request) {
    const Reader reader("--watch " + request);
    const std::size_t colon = request.find(':');
    Column column;
    column.ObjectPath = request.substr(0, colon);
    column.Member =
        MemberPath::Parse(colon == request.npos ? "SceneObject.Position" : request.substr(colon + 1), reader);
    RequireReadable(column.Member, reader);

    // This read also looks up `Target`. It gives null both for a missing object and for a missing
    // component, so the two are told apart below.
    const Json value = column.Read();
    if (!column.Target) {
        std::vector<std::string> known;
        for (const Ref<SceneObject>& root : Scene::Roots()) known.push_back(root->Name());
        reader.Fail(Format("there is no object \"{0}\"{1}", column.ObjectPath, DidYouMean(column.ObjectPath, known)));
    }
    if (!column.Member.HolderOn(*column.Target)) {
        reader.Fail(Format("\"{0}\" has no {1}", column.ObjectPath, column.Member.Type->Name));
    }
    if (IsVector(value)) column.Cells = value.Size();
    return column;
}

Json Watch::Column::Read() {
    if (!Target) Target = Scene::Find(ObjectPath, Search::IncludeInactive);
    // Asked for at each read and not kept, since the component may come or go while the object
    // stays.
    const Ref<Object> holder = Target ? Member.HolderOn(*Target) : nullptr;
    if (!holder) return {};
    // A described value takes precedence over a field of the same name.
    if (const ValueInfo* value = Member.Type->FindValue(Member.Member)) {
        try {
            return value->Read(value->DeclaringType->View(*holder));
        } catch (const MissingReference&) {
            return {};  // it depends on a part that its component has not found yet, or has lost
        }
    }
    const FieldInfo& field = *Member.Type->FindField(Member.Member);
    return field.Storage->Write(field.AddressIn(*holder));
}

}  // namespace app
