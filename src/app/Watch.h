#pragma once

#include <string>
#include <vector>

#include "app/Module.h"
#include "platform/scene/BoundOperation.h"

namespace app {

/// Prints positions and values as CSV on standard output: a header, then a row a frame.
/// The cells of an object that is gone are empty, until another takes its name.
class Watch {
public:
    /// Each request is "OBJECT" or "OBJECT:Component.Member". Throws a `ContentError` for one that the scene lacks.
    explicit Watch(const std::vector<std::string>& requests);

    void PrintRow(double time);

private:
    struct Column {
        /// Null while there is nothing to read.
        Json Read();

        std::string ObjectPath;
        MemberPath Member;
        std::size_t Cells = 1;
        Ref<SceneObject> Target;
    };

    static Column MakeColumn(const std::string& request);

    std::vector<Column> m_Columns;
};

}  // namespace app
