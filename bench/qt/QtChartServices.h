#pragma once

#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"
#include "platform/Surface.h"
#include "platform/qt/QtSurface.h"

#include <algorithm>
#include <memory>
#include <string>

namespace tw::bench {

// Scripted services whose picture boxes paint with Qt, on one surface of the
// control's size, made again only when that size changes.
struct QtChartServices : FakeServices {
    Surface& ControlSurface(const std::string& form, const std::string& control) override
    {
        const ControlState& state = Form(form)[control];
        int width = std::max(1, state.width / kTwipsPerPixel), height = std::max(1, state.height / kTwipsPerPixel);
        if (!surface || surface->WidthPixels() != width || surface->HeightPixels() != height)
            surface = std::make_unique<QtSurface>(width, height);
        return *surface;
    }
    void FormChanged(const std::string&) override {}
    std::unique_ptr<QtSurface> surface;
};

}  // namespace tw::bench
