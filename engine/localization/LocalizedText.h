#pragma once
// Keeps the text on its object showing one string-table entry in the selected locale.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

#include <string>

namespace engine {

class LocalizedText : public Component {
public:
    /// Points the label at `key` of the table `table`; it shows that entry at once and after every locale change.
    void SetEntry(std::string table, std::string key);
    const std::string& table() const { return table_; }
    const std::string& key() const { return key_; }
    /// Writes the entry into the Text (or world TextMesh) on this object.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string table_;
    std::string key_;
    DelegateId localeListener_;
};

} // namespace engine
