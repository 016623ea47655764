#pragma once

#include "platform/core/Format.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

/// For `Annotate`: the words by which designers find a node.
struct Keywords {
    std::vector<std::string> Words;
};

/// For `Annotate`: what the documentation says about one of a node's parameters.
struct ParameterNote {
    std::string Name;
    std::string Text;
};

/// One entry of a list whose kinds designers choose.
class PolymorphicItem : public Object {
public:
    using Family = PolymorphicItem;

    /// Designers switch an entry off without deleting it.
    bool m_IsEnabled = true;

    static void Describe(TypeBuilder<PolymorphicItem>& type);
    /// The entry's line in its list; by default the title of its type.
    virtual std::string Title() const;
};

/// A list of owned entries, none of them null. Content writes it as an array.
template <class T>
class PolymorphicList {
public:
    using Item = T;

    PolymorphicList() = default;
    PolymorphicList(std::initializer_list<std::shared_ptr<T>> items) : m_List(items) {}

    int Length() const { return static_cast<int>(m_List.size()); }
    bool empty() const { return m_List.empty(); }
    auto begin() const { return m_List.begin(); }
    auto end() const { return m_List.end(); }

    std::vector<std::shared_ptr<T>> m_List;
};

template <class List>
concept UndescribedList = std::derived_from<List, PolymorphicList<typename List::Item>> && !requires {
    &List::Describe;
};

template <UndescribedList List>
struct Codec<List> {
    static void Read(List& list, const Json& json, Reader& reader) {
        for (const Json& item : json.Items()) {
            if (item.IsNull()) reader.FailExpecting("a list without gaps", json);
        }
        reader.Read(list.m_List, json);
    }
    static Json Write(const List& list) { return ToJson(list.m_List); }
    static void Copy(List& to, const List& from, Copier& copier) { copier.Copy(to.m_List, from.m_List); }
};

}  // namespace platform
