#pragma once

namespace BrasselSheets {

// A table that finishes itself once all its rows are bound; the importer calls it last.
class IOnBindingCompleted {
public:
    virtual ~IOnBindingCompleted() = default;
    virtual void OnBindingCompleted() = 0;
};

}  // namespace BrasselSheets
