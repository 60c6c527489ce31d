// Deep links as another app hands them over: every reader of a link on any text, and a value it finds is a
// piece of the link.
#include "fuzz/support/FuzzChecks.h"
#include "framework/helpers/DeepLinkParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace Links = GeneralPlugin::Runtime::Scripts::HelperClasses::DeepLinkParser;
    const auto [name, link] = Fuzz::FirstLineAndRest(Fuzz::Text(data, size));
    FUZZ_CHECK(link.find(Links::GetPathChunk(link)) != std::string_view::npos);
    Links::GetFullPath(link);
    Links::GetSplittedPath(link);
    FUZZ_CHECK(link.find(Links::GetParametersChunk(link)) != std::string_view::npos);
    Fuzz::Refused([&] { Links::GetAllParameters(link); });
    FUZZ_CHECK(link.find(Links::GetParameterValue(link, name)) != std::string_view::npos);
    return 0;
}
