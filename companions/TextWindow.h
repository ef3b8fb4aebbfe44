#pragma once

#include "platform/Form.h"

// A window with a text to read only (Text1) and a button that closes it
// (Command1), at the size it loads with.
namespace companions {

class TextWindow : public plat::Form
{
    Q_OBJECT
protected:
    using plat::Form::Form;
    void onLoad() override;
    void connectEvents() override;
};

} // namespace companions
