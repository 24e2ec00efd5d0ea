// A warning is a fault: once installed, every Qt warning or critical message during a test
// function fails that function. Window tests get it from testing::prepare(); a test of pure
// functions, which links no window, calls failOnWarnings() from its initTestCase().
#pragma once

namespace testing {

// Installs the handler over QTest's own, which still prints every message. Messages outside a
// test function are only printed. QTest::ignoreMessage does not reach past this handler.
void failOnWarnings();

} // namespace testing
