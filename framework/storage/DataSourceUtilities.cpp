// The model's link to its source.
#include "framework/storage/DataSourceUtilities.h"

#include "framework/storage/DataModel.h"
#include "framework/storage/IDataSource.h"

namespace Modules::Quarrin::Storage {

void DataModel::Close() {
    if (auto source = DataSource()) source->Close(true);
}

bool DataModel::Save() {
    auto source = DataSource();
    return source ? source->Save() : false;
}

}  // namespace Modules::Quarrin::Storage
