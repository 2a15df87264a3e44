// The record constructors that the kinds' list writers use.
#include "annocore/entity/property_value_record.h"

namespace {
PropertyValueRecord Named(const CString& key, short type) {
    PropertyValueRecord record;
    record.key = key;
    record.caption = kPropertyCaption;
    record.typeCode = type;
    return record;
}
}  // namespace

PropertyValueRecord PropertyValueRecord::Text(const CString& key, const CString& value) {
    PropertyValueRecord record = Named(key, kPropertyText);
    record.textValue = value;
    return record;
}

PropertyValueRecord PropertyValueRecord::Real(const CString& key, double value) {
    PropertyValueRecord record = Named(key, kPropertyReal);
    record.realValue = value;
    return record;
}

PropertyValueRecord PropertyValueRecord::Short(const CString& key, int value) {
    PropertyValueRecord record = Named(key, kPropertyShort);
    record.shortValue = value;
    return record;
}

PropertyValueRecord PropertyValueRecord::Point(const CString& key, const AcGePoint3d& value) {
    PropertyValueRecord record = Named(key, kPropertyPoint2d);
    record.pointValue = value;
    return record;
}
