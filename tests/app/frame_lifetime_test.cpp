// The frame and its view go in an order where neither refers to what is already gone: the view
// holds a reference to the frame as its IParentFrame, so it must go while the frame is whole.
#include <gtest/gtest.h>

#include <QObject>
#include <memory>

#include "app/main_frame.h"
#include "view/wendrake_view.h"

namespace {

class NoCommands : public CCmdTarget {
  public:
    bool OnCmdMsg(unsigned, CCmdUI*) override { return false; }
};

TEST(FrameLifetime, ViewGoesWhileTheFrameIsStillWhole) {
    NoCommands doc;
    NoCommands app;
    auto frame = std::make_unique<CMainFrame>(doc, app);
    QObject* const frameObject = frame.get();
    bool viewDestroyed = false;
    bool frameWholeThen = false;
    QObject::connect(&frame->View(), &QObject::destroyed, [&] {
        viewDestroyed = true;
        // Once the frame's own part is gone it is only a QWidget, and its IParentFrame with it.
        frameWholeThen = qobject_cast<CMainFrame*>(frameObject) != nullptr;
    });
    frame.reset();
    EXPECT_TRUE(viewDestroyed);
    EXPECT_TRUE(frameWholeThen);
}

}  // namespace
