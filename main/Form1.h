#pragma once

#include "data/ImgProvider.h"
#include "data/MeridianTable.h"
#include "main/SelectPoint.h"
#include "platform/Form.h"

#include <QCache>
#include <QImage>
#include <QStringList>

// The main window of the atlas: the big map with its markers, the meridian
// and vessel lists, the two layouts of the right-hand column and the
// launchers. Other windows and the point tables use its variables and
// handlers directly, as its own code does.
class Form1 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form1";
    Form1();

    // View state (see the load handler for the values at each load).
    int ps = 1;          // 1 a flow map shown, 2 a point map
    int LARGE = 0;       // ps as the meridian switch / vessel choice last saw it
    int COUNTX = 0;
    int COUNTX2 = 0;     // tick counter of the automatic flow tour
    int TIMEON = 0;
    int CT = 0;
    int info_layout = 0; // 0 the classical-text panels, 1 the point information
    int text_kind = 1;   // 1 flow texts, 2 pathology texts

    data::ImgProvider img;

    // Reads point `point` of `meridian` into the record panel.
    void findrecord(int meridian, int point);
    // Opens the page of the current point in WebBrowser1.
    void SHUJI_SARCE();

    // Puts a picture into a picture box: "#n" a resource of this window's
    // provider, otherwise a file under the program folder. A missing one is
    // reported and empties the box; the caller carries on.
    void loadPicture(const QString &control, const QString &source);
    QImage pictureOf(const QString &source);
    void setMarker(const QString &shape, const MarkerCell &cell);
    // The map and its click areas (click areas in pixels of the map).
    double mapTop();
    void setMapTop(double twips);
    double clickAreaTop(); // Image1's Top; Image2 stands 353 pixels lower
    void setClickAreas(double image1Top, double image2Top);
    void setVisible(const QStringList &controls, bool visible);

    // Event handlers, by control and event.
    void Combo1_Change();
    void Combo1_Click();
    void Combo16_Click();
    void Command26_Click();
    void Command27_Click();
    void Command20_Click();
    void Command21_Click();
    void Command10_Click();
    void Command11_Click();
    void Command18_Click();
    void Command19_Click();
    void Command15_Click();
    void Command16_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void PictureN_Click(); // Picture2 … Picture5: the reading of the meridian
    void Picture9_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command28_Click();
    void Command29_Click();
    void Command30_Click();
    void Command31_Click();
    void Image1_Click();
    void Image2_Click();
    void Timer4_Timer();
    void Command22_Click(); // the point tables step and list
    void Command23_Click();
    void Command24_Click();
    // The launchers (Form1Launchers.cpp): every row of the button, in order.
    void launch(const QString &control);
    void Command35_Click() { launch(QStringLiteral("Command35")); }
    void Command40_Click() { launch(QStringLiteral("Command40")); }
    void Command1_Click();
    // The automatic modes (Form1Auto.cpp).
    void Command41_Click();
    void Command42_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    // The guided tour (GuidedTour.cpp).
    void Command36_Click();
    void Timer3_Timer();
    // Writes a meridian's name into Combo1, then runs the meridian switch.
    void chooseMeridian(const QString &name);

protected:
    void initialize() override;
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;
    void closeEvent(QCloseEvent *event) override;

private:
    QCache<int, QImage> decodedMaps_{64}; // cost in MiB
    void connectLaunchers();
    void connectModes();
    void zoom();
    void PaintZoom(plat::PictureBox &target);
    void applyTextFont();
    bool shown(const QString &control);
    void captionStep();
    void meridianCaptions();
    void captionsByMeridian();
    void flowKindMark();
    void loadTexts(int meridian, data::TextKind kind);
    void showPointOne(int meridian);
    void applyWholeFlowRow(int meridian);
    void applyPointMapRow(int meridian, bool markers);
    void loadVesselForFlow(int vessel);
    void loadVesselForPointMap(int vessel);
    void toFlowLayout();
    void scrollButtons(bool pointMaps);
    void scroll(double mapStep, double areaStep, double mapLimit, double areaLimit);
    void pagePanel(const QString &panel, int page, bool fourth);
};

// Ends the program: every window goes, nothing more runs.
void endProgram();
