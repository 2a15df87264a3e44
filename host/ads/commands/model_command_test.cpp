// MODEL: entities drawn after it go into model space, whatever space was current.
#include "ads/commands/command_test_fixture.h"

namespace {

class ModelCommand : public CommandTest {};

TEST_F(ModelCommand, ModelSpaceBecomesCurrent) {
    db->setCurrentSpaceId(db->paperSpaceId());
    hostSetVarInt(L"TILEMODE", 0);
    ASSERT_EQ(acedCommandS(RTSTR, L"MODEL", RTNONE), RTNORM);
    EXPECT_EQ(db->currentSpaceId(), db->modelSpaceId());
    EXPECT_EQ(hostGetVarInt(L"TILEMODE"), 1);
}

}  // namespace
