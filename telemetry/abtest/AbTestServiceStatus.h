// Where the A/B-test service's single start stands; there is no way back to None.
#pragma once

namespace Modules::AbTest {

enum class AbTestServiceStatus { None = 0, Starting = 1, Ready = 2 };

}  // namespace Modules::AbTest
