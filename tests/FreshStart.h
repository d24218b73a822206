// Each test starts from the fresh program's state, whatever the tests before it
// in the same process left behind, so that a whole test program passes in any
// order. Before every test a listener puts back what the process had when main
// began (its working folder, file mode mask, environment, file size limit and
// SIGXFSZ handling, the program folder), installs fresh fake services and resets
// every global (ResetProgramState); a fixture then installs its own on top.
// Entry point: StartEveryTestFresh, which main calls once after InitGoogleTest.
#pragma once

namespace tw::test {

void StartEveryTestFresh();

}  // namespace tw::test
