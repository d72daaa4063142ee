/*
 * Extracts one validated EXIF value with libexif and frees the parsed data before returning, so
 * the caller owns nothing.
 */
#include "platform/graphics/ExifOrientation.h"

#include <libexif/exif-data.h>

#include <climits>

namespace vl {

ImageOrientation ExifOrientation::read(const uint8_t* data, size_t size) {
    if (!data || size == 0 || size > UINT_MAX) return ImageOrientation::Up;
    ExifData* exif = exif_data_new_from_data(data, static_cast<unsigned int>(size));
    if (!exif) return ImageOrientation::Up;
    ImageOrientation result = ImageOrientation::Up;
    ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    // The format, count and size are checked first because exif_get_short reads two bytes from
    // entry->data without knowing its length.
    if (entry && entry->format == EXIF_FORMAT_SHORT && entry->components >= 1 && entry->size >= 2) {
        ExifShort value = exif_get_short(entry->data, exif_data_get_byte_order(exif));
        if (value >= 1 && value <= 8) result = static_cast<ImageOrientation>(value);
    }
    exif_data_unref(exif);
    return result;
}

}  // namespace vl
