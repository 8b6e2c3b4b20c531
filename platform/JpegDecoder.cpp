#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include "platform/ImageDecoder.h"

namespace tavrel {

namespace {

// libjpeg reports fatal errors by calling error_exit, which must not return:
// it jumps back to the decode call. Only plain C data lives in that frame.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings that mean lost picture data (a premature end, corrupt entropy
// data) refuse the file rather than show it half grey; the others (an unknown
// JFIF revision, stray bytes before a marker) are harmless.
void OnJpegMessage(j_common_ptr info, int level) {
    if (level >= 0)
        return;
    switch (info->err->msg_code) {
        case JWRN_JFIF_MAJOR:
        case JWRN_ADOBE_XFORM:
        case JWRN_EXTRANEOUS_DATA:
        case JWRN_BOGUS_ICC:
            return;
        default:
            OnJpegError(info);
    }
}

// 0 on success, else a reason. No object with a destructor may live here.
const char* DecodeJpegInto(const uint8_t* data, unsigned long size, Bitmap& out) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = OnJpegError;
    err.mgr.emit_message = OnJpegMessage;
    err.message[0] = 0;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return "corrupt JPEG";
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return "no JPEG picture";
    }
    if (cinfo.image_width < 1 || cinfo.image_height < 1 || cinfo.image_width > kMaxPictureSide ||
        cinfo.image_height > kMaxPictureSide) {
        jpeg_destroy_decompress(&cinfo);
        return "picture too large";
    }
    cinfo.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 4 ||
        !out.Create(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height))) {
        jpeg_destroy_decompress(&cinfo);
        return "unsupported JPEG";
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.Row(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return nullptr;
}

}  // namespace

bool DecodeJpeg(std::span<const uint8_t> data, Bitmap& out, std::string& why) {
    if (const char* failure = DecodeJpegInto(data.data(), data.size(), out)) {
        out = Bitmap();
        why = failure;
        return false;
    }
    return true;
}

}  // namespace tavrel
