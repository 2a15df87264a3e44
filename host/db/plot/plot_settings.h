// Plot settings and the host's plot-settings validator, as far as the suite asks: the
// plot device of a settings object, the device's canonical paper names and their
// localized forms. The devices are those of db/plot/plot_devices.h. The settings object
// is a plain object here (not kept in a drawing).
#pragma once

#include <string>

#include "base/ac_array.h"
#include "base/error_status.h"
#include "base/platform_types.h"

class HOST_API AcDbPlotSettings {
public:
    explicit AcDbPlotSettings(bool modelType) : m_modelType(modelType) {}
    virtual ~AcDbPlotSettings() = default;
    bool modelType() const { return m_modelType; }
    Acad::ErrorStatus getPlotCfgName(const ACHAR*& name) const {
        name = m_device.c_str();
        return Acad::eOk;
    }
    Acad::ErrorStatus getCanonicalMediaName(const ACHAR*& name) const {
        name = m_media.c_str();
        return Acad::eOk;
    }

private:
    friend class AcDbPlotSettingsValidator;
    bool m_modelType;
    std::wstring m_device;
    std::wstring m_media;
};

class HOST_API AcDbPlotSettingsValidator {
public:
    // eInvalidInput for a device the host does not know (the settings keep no device).
    Acad::ErrorStatus setPlotCfgName(AcDbPlotSettings* settings, const ACHAR* deviceName,
                                     const ACHAR* mediaName = nullptr);
    Acad::ErrorStatus setCanonicalMediaName(AcDbPlotSettings* settings, const ACHAR* mediaName);
    // The canonical paper names of the settings' device, in the device's order (none
    // without a device). The texts live as long as the host.
    Acad::ErrorStatus canonicalMediaNameList(AcDbPlotSettings* settings, AcArray<const ACHAR*>& names);
    // The localized name of a canonical paper name of the settings' device.
    Acad::ErrorStatus getLocaleMediaName(AcDbPlotSettings* settings, const ACHAR* canonicalName,
                                         const ACHAR*& localName);
    Acad::ErrorStatus getLocaleMediaName(AcDbPlotSettings* settings, int index, const ACHAR*& localName);
};

// Reached on the platform through acdbHostApplicationServices()->plotSettingsValidator().
HOST_API AcDbPlotSettingsValidator* hostPlotSettingsValidator();
