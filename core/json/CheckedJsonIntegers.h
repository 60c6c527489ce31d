// Reading a JSON float into an integer checks the range first: the package converts with a plain cast, which is
// undefined behaviour for a float beyond the integer (3.9e19 into an int) and for NaN, so a stored or downloaded
// value could corrupt the reader instead of being refused. Force-included into every translation unit by the build,
// so no conversion anywhere escapes the check.
#pragma once

#include <cmath>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <utility>

NLOHMANN_JSON_NAMESPACE_BEGIN

template <typename Integer>
struct adl_serializer<Integer, std::enable_if_t<std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>>> {
    // The package's own conversion, which this one runs once the range is known to be safe.
    struct PackageForm;
    using Package = adl_serializer<Integer, PackageForm>;

    template <typename BasicJson>
    static void from_json(BasicJson&& node, Integer& value) {
        if (node.is_number_float()) {
            using Limits = std::numeric_limits<Integer>;
            const double whole =
                std::trunc(node.template get_ref<const typename std::remove_cvref_t<BasicJson>::number_float_t&>());
            // Both bounds are powers of two (or zero), so they are exact as doubles; NaN fails both comparisons.
            const double lowest = static_cast<double>(Limits::min());
            const double beyond = std::ldexp(1.0, Limits::digits);
            if (!(whole >= lowest && whole < beyond)) {
                using OutOfRange = typename std::remove_cvref_t<BasicJson>::out_of_range;
                throw OutOfRange::create(406, "number overflow converting " + node.dump() + " to an integer", &node);
            }
        }
        Package::from_json(std::forward<BasicJson>(node), value);
    }

    template <typename BasicJson, typename Value>
    static void to_json(BasicJson& node, Value&& value) {
        Package::to_json(node, std::forward<Value>(value));
    }
};

NLOHMANN_JSON_NAMESPACE_END
