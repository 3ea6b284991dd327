/*
 * Turns files into pictures, and pictures into decoded images. find() returns a picture that knows
 * its size but has no pixels yet; decode() produces those later and keeps them in decoded_, under
 * the serial that load() gave the picture. A changed file gets a new StoredPicture with a new
 * serial, so that images decoded from the old one are not taken for it.
 */
#include "engine/drawing/picture_library.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace kelvaro::drawing {
namespace {

constexpr qsizetype decodedBytes = 16 << 20;
constexpr std::size_t largestFile = 16 << 20;
constexpr double mostPixels = 4096.0 * 4096;

/// Pictures also come from the network, so they are offered to two well-tried decoders and no others.
class Decoder {
public:
    explicit Decoder(const std::string& bytes)
    {
        // The buffer points into `bytes` without copying, so the string must outlive the decoder.
        buffer_.setData(QByteArray::fromRawData(bytes.data(), std::ssize(bytes)));
        reader_.setAutoDetectImageFormat(false);
        reader_.setFormat(bytes.starts_with("\x89PNG") ? "png" : "jpeg");
        reader_.setDevice(&buffer_);
    }

    QSize size() const { return reader_.size(); }
    QImage read() { return reader_.read(); }

private:
    QBuffer buffer_;
    QImageReader reader_;
};

bool isOpaque(const QImage& image)
{
    // Counts on 32-bit pixels, whose rows have no padding.
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(pixels, pixels + static_cast<qsizetype>(image.width()) * image.height(),
                       [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QImage decodeBytes(const std::string& bytes)
{
    QImage image = Decoder(bytes).read();
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.hasAlphaChannel() && isOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

PictureLibrary::PictureLibrary(const Files& files) : files_(files), decoded_(decodedBytes) {}

PicturePtr PictureLibrary::find(const File& file)
{
    const auto revision = files_.revision(file);
    if (!revision)
        return nullptr;
    Entry& entry = entries_[{file.folder, file.name}];
    if (PicturePtr known = entry.picture.lock(); known && entry.revision == *revision)
        return known;
    PicturePtr picture = load(file);
    // After a failed load the weak pointer is empty, so the next call tries again.
    entry = {*revision, picture, file.folder == Folder::Resource ? picture : nullptr};
    return picture;
}

PicturePtr PictureLibrary::load(const File& file)
{
    auto bytes = files_.read(file);
    if (!bytes || bytes->size() > largestFile)
        return nullptr;
    // Checked before any pixels are decoded, as a small file can announce a huge picture. An
    // unreadable file reports an invalid size, which counts as empty.
    const QSizeF size = Decoder(*bytes).size();
    if (size.isEmpty() || size.width() * size.height() > mostPixels)
        return nullptr;

    auto picture = std::make_shared<StoredPicture>();
    picture->serial = ++lastSerial_;
    picture->file = file;
    picture->pixels = {size.width(), size.height()};
    if (file.folder != Folder::Resource)
        picture->bytes = std::move(*bytes);
    return picture;
}

File PictureLibrary::variantOf(const File& resource, double density) const
{
    // Between two densities the denser file is taken, because shrinking stays sharp and enlarging does not.
    constexpr double unnoticedEnlargement = 0.1;
    // A density of 1.05 stays 1.05, whereas 1.2 counts as 2.
    const double scale = std::max(density, std::ceil(density - unnoticedEnlargement));
    const std::size_t extension = std::min(resource.name.rfind('.'), resource.name.size());
    // The first variant that qualifies wins, so the order given to useVariants() matters.
    for (const ImageVariant& variant : variants_) {
        File denser = std::string(resource.name).insert(extension, variant.suffix);
        if (scale >= variant.lowestScale && files_.exists(denser))
            return denser;
    }
    return resource;
}

QImage PictureLibrary::decode(const PicturePtr& picture, double density)
{
    const auto& stored = static_cast<const StoredPicture&>(*picture);
    if (stored.file.folder != Folder::Resource)
        return decoded_.get(CacheKey(picture), [&] { return decodeBytes(stored.bytes); });
    // The file name is part of the key, so densities that lead to the same file share one image.
    const File file = variantOf(stored.file, density);
    return decoded_.get(CacheKey(picture, file.name),
                        [&] { return decodeBytes(files_.read(file).value_or("")); });
}

} // namespace kelvaro::drawing
