#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/DataAsset.h"
#include "platform/scripting/saving/Savable.h"
#include "platform/scripting/support/AutoSingleton.h"
#include "platform/scripting/variables/Variable.h"

namespace platform {

/// The saved form of one holder's variables.
struct SavedVariables : Object {
    std::string m_ID;
    NameList m_Variables;
    std::optional<std::vector<VariableValue>> m_Elements;

    static void Describe(TypeBuilder<SavedVariables>& type);
};

/// Variables that are found by name.
class NameVariables {
public:
    NameList m_Variables;
    /// Raised with the name by every `Set`, also when the value stays the same.
    Signal<const std::string&> EventChange;

    bool Exists(std::string_view name) const { return m_Variables.Find(name); }
    /// None for a name that is not declared.
    Value Get(std::string_view name) const;
    /// Does nothing for a name that is not declared.
    void Set(const std::string& name, const Value& value);

    void SaveTo(SavedVariables& saved) const;
    void LoadFrom(const SavedVariables& saved);
};

/// A list of values of any kinds.
class ListVariables {
public:
    std::vector<VariableValue> m_Elements;

    int Count() const { return static_cast<int>(m_Elements.size()); }
    /// None for an index outside the list.
    Value Get(int index) const { return index >= 0 && index < Count() ? m_Elements[index].Get() : Value(); }
    std::vector<Value> GetAll() const;
    void Fill(const std::vector<Value>& values);

    /// A list is saved whole or, when it holds a reference, not at all.
    void SaveTo(SavedVariables& saved) const;
    void LoadFrom(const SavedVariables& saved);
};

/// The base of components that hold an object's own variables.
using LocalVariablesComponent = SavableComponent;

template <class Store>
class LocalVariables : public LocalVariablesComponent, public Store {
public:
    const TypeInfo& SaveType() const override;
    std::shared_ptr<Object> GetSaveData(bool includeNonSavable) override;
    Task<bool> OnLoad(std::shared_ptr<Object> value) override;
};

extern template class LocalVariables<NameVariables>;
extern template class LocalVariables<ListVariables>;

class LocalNameVariables final : public LocalVariables<NameVariables> {
public:
    static void Describe(TypeBuilder<LocalNameVariables>& type);
};

class LocalListVariables final : public LocalVariables<ListVariables> {
public:
    static void Describe(TypeBuilder<LocalListVariables>& type);
};

/// The base of assets that hold game-wide variables.
class GlobalVariablesAsset : public DataAsset {
public:
    using Family = GlobalVariablesAsset;

    SaveUniqueID m_SaveUniqueID;

    static void Describe(TypeBuilder<GlobalVariablesAsset>& type);

    bool IsSaved() const { return m_SaveUniqueID.Save; }
    /// The id that content gives; failing that the asset's name; failing that one made up for this run.
    IdString UniqueId() const;
};

class GlobalNameVariables final : public GlobalVariablesAsset, public NameVariables {
public:
    static void Describe(TypeBuilder<GlobalNameVariables>& type);
    void OnEnable() override;
};

class GlobalListVariables final : public GlobalVariablesAsset, public ListVariables {
public:
    static void Describe(TypeBuilder<GlobalListVariables>& type);
    void OnEnable() override;
};

/// Saves the global variables of one kind as one record. What was loaded for an asset that no scene has opened yet
/// waits for it, and is saved again meanwhile.
template <class Asset>
class GlobalVariablesManager final : public AutoSingleton<GlobalVariablesManager<Asset>>, public Savable {
public:
    void Add(Asset& asset);

    std::string SaveID() const override;
    const TypeInfo& SaveType() const override;
    std::shared_ptr<Object> GetSaveData(bool includeNonSavable) override;
    LoadMode GetLoadMode() const override { return LoadMode::Greedy; }
    Task<bool> OnLoad(std::shared_ptr<Object> value) override;

private:
    void OnCreate() override;

    OrderedMap<std::string, Ref<Asset>> m_Assets;
    OrderedMap<std::string, SavedVariables> m_Unclaimed;
};

using GlobalNameVariablesManager = GlobalVariablesManager<GlobalNameVariables>;
using GlobalListVariablesManager = GlobalVariablesManager<GlobalListVariables>;

extern template class GlobalVariablesManager<GlobalNameVariables>;
extern template class GlobalVariablesManager<GlobalListVariables>;

}  // namespace platform
