#pragma once

#include "data/ImgProvider.h"
#include "platform/Form.h"

#include <optional>
#include <span>

// The eight-vessels window: ten buttons over one chart. The main program
// shows it from "奇経八脈"; wendrel is this window as a program of its own.
class Form1300 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form1300";
    Form1300();

    // One row per button: its caption and the chart resource it shows.
    struct ChartRow {
        const char *button;
        const char *caption;
        int resource;
    };
    static std::span<const ChartRow> charts();

    // The Click of any of the ten buttons.
    void Command_Click(const QString &button);

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;

private:
    std::optional<data::ImgProvider> img_; // made by each load, kept while loaded
};
