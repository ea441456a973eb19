// A back buffer on a plain widget with every drawing operation recorded, for tests of the device
// context and of the screens drawn on it.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "draw_call_helpers.h"
#include "platform/back_buffer.h"
#include "platform/device_context.h"

class DrawingFixture : public ::testing::Test {
  protected:
    DrawingFixture() {
        m_widget.resize(800, 320);
        m_buffer.Fit();
        SetDrawCallRecorder([this](const DrawCall& call) { m_calls.push_back(call); });
    }
    ~DrawingFixture() override { SetDrawCallRecorder({}); }

    QColor Pixel(int x, int y) const { return m_buffer.Image().pixelColor(x, y); }

    QRect InkBounds(const QRect& area, const std::function<bool(QColor)>& ink) const {
        return ::InkBounds(m_buffer.Image(), area, ink);
    }
    bool HasInk(const QRect& area, bool (*ink)(QColor)) const {
        return !InkBounds(area, ink).isNull();
    }

    int CountPixels(const QRect& area, const QColor& colour) const {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += Pixel(x, y) == colour ? 1 : 0;
            }
        }
        return count;
    }

    std::vector<DrawCall> TextCalls() const { return CallsOfKind(m_calls, DrawCall::Kind::Text); }

    QWidget m_widget;
    CBackBuffer m_buffer{m_widget};
    std::vector<DrawCall> m_calls;
};
