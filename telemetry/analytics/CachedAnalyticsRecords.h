// The four kinds of item the analytics manager keeps until the processor exists, as stored under their keys.
#pragma once

#include <string>

#include "core/types/TypeOf.h"
#include "framework/helpers/JsonConverter.h"
#include "telemetry/analytics/AnalyticsParameters.h"

namespace Modules::Analytics {

// Complete marks a record delivered during a flush and is never stored. type names the one back end a record is
// meant for; null means every back end.
struct CachedEvent {
    bool Complete = false;
    const Core::Type* type = nullptr;
    std::string eventName;
    General::Abstraction::EventParametersPtr parameters;
};

struct CachedConversionEvent {
    bool Complete = false;
    const Core::Type* type = nullptr;
    std::string eventName;
    General::Abstraction::ConversionParametersPtr parameters;
};

struct CachedImpressionEvent {
    bool Complete = false;
    const Core::Type* type = nullptr;
    std::string eventName;
    std::string impressionJsonData;
    std::string adIdentifier;
    float revenue = 0.0f;
    std::string sessionId;
};

struct CachedUserProperty {
    bool Complete = false;
    const Core::Type* type = nullptr;
    std::string name;
    std::string value;
};

// The stored form: an object of the fields after Complete, in field order, named as the fields; "type" is the
// back end's full type name or null. Reading fails with the JSON package's errors for a member of the wrong kind.
void to_json(Quarrin::Serialization::Json& node, const CachedEvent& record);
void from_json(const Quarrin::Serialization::Json& node, CachedEvent& record);
void to_json(Quarrin::Serialization::Json& node, const CachedConversionEvent& record);
void from_json(const Quarrin::Serialization::Json& node, CachedConversionEvent& record);
void to_json(Quarrin::Serialization::Json& node, const CachedImpressionEvent& record);
void from_json(const Quarrin::Serialization::Json& node, CachedImpressionEvent& record);
void to_json(Quarrin::Serialization::Json& node, const CachedUserProperty& record);
void from_json(const Quarrin::Serialization::Json& node, CachedUserProperty& record);

}  // namespace Modules::Analytics
