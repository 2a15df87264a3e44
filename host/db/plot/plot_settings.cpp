#include "db/plot/plot_settings.h"

#include "db/db_database.h"
#include "db/plot/plot_devices.h"

namespace {

const PlotDevice* deviceOf(const AcDbPlotSettings* settings) {
    const ACHAR* name = nullptr;
    if (!settings || settings->getPlotCfgName(name) != Acad::eOk) return nullptr;
    return findPlotDevice(name);
}

}  // namespace

Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotCfgName(AcDbPlotSettings* settings, const ACHAR* deviceName,
                                                            const ACHAR* mediaName) {
    if (!settings || !deviceName) return Acad::eInvalidInput;
    const PlotDevice* device = findPlotDevice(deviceName);
    if (!device) return Acad::eInvalidInput;
    settings->m_device = device->name;
    settings->m_media = device->media.front().canonicalName;
    return mediaName ? setCanonicalMediaName(settings, mediaName) : Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setCanonicalMediaName(AcDbPlotSettings* settings, const ACHAR* mediaName) {
    const PlotDevice* device = deviceOf(settings);
    const PlotMedia* media = device && mediaName ? findPlotMedia(*device, mediaName) : nullptr;
    if (!media) return Acad::eInvalidInput;
    settings->m_media = media->canonicalName;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettingsValidator::canonicalMediaNameList(AcDbPlotSettings* settings,
                                                                    AcArray<const ACHAR*>& names) {
    names.removeAll();
    const PlotDevice* device = deviceOf(settings);
    if (!device) return Acad::eInvalidInput;
    for (const PlotMedia& m : device->media) names.append(m.canonicalName.c_str());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettingsValidator::getLocaleMediaName(AcDbPlotSettings* settings, const ACHAR* canonicalName,
                                                                const ACHAR*& localName) {
    const PlotDevice* device = deviceOf(settings);
    const PlotMedia* media = device && canonicalName ? findPlotMedia(*device, canonicalName) : nullptr;
    if (!media) return Acad::eInvalidInput;
    localName = media->localName.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettingsValidator::getLocaleMediaName(AcDbPlotSettings* settings, int index,
                                                                const ACHAR*& localName) {
    const PlotDevice* device = deviceOf(settings);
    if (!device || index < 0 || index >= static_cast<int>(device->media.size())) return Acad::eInvalidInput;
    localName = device->media[static_cast<size_t>(index)].localName.c_str();
    return Acad::eOk;
}

AcDbPlotSettingsValidator* hostPlotSettingsValidator() {
    static AcDbPlotSettingsValidator validator;
    return &validator;
}

AcDbPlotSettingsValidator* AcDbHostApplicationServices::plotSettingsValidator() const {
    return hostPlotSettingsValidator();
}
