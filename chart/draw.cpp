// draw.cpp: the chart drawn with cairo, and written as PDF, SVG or PNG without leaving a
// half-written file behind.
#include "chart/draw.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/request.h"
#include "text/echo.h"

constexpr double METREPERINCH = 0.0254;         // exactly: a PNG counts pixels per metre
constexpr unsigned long CRCPOLY = 0xedb88320UL; // PNG's CRC-32, bits reversed (ISO 3309)
constexpr long PNGHEAD = 33; // the PNG signature (8 bytes) and IHDR chunk (25) that pHYs follows
constexpr int PHYSLEN = 21;  // length, type, 9 bytes of data and CRC of a pHYs chunk

// fontsetup -- unhinted metrics on every surface, so a text is as wide on the page as the
// layout measured it, at any resolution.
static void fontsetup(cairo_t *cr)
{
	cairo_font_options_t *o = cairo_font_options_create();
	cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
	cairo_set_font_options(cr, o);
	cairo_font_options_destroy(o);
}

static void setfont(cairo_t *cr, double size, bool bold)
{
	cairo_select_font_face(cr, FONT, CAIRO_FONT_SLANT_NORMAL,
	                       bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
	cairo_set_font_size(cr, size);
}

cairo_t *fontcontext()
{
	cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
	cairo_t *cr = cairo_create(s);
	cairo_surface_destroy(s); // the context holds it
	fontsetup(cr);
	return cr;
}

static double measure(void *ctx, const std::string &text, double size, bool bold)
{
	auto *cr = static_cast<cairo_t *>(ctx);
	setfont(cr, size, bold);
	cairo_text_extents_t e;
	cairo_text_extents(cr, text.c_str(), &e);
	return e.x_advance;
}

measurer cairomeasure(cairo_t *cr)
{
	return {measure, cr};
}

void drawpage(cairo_t *cr, const page &pg)
{
	fontsetup(cr);
	cairo_set_source_rgb(cr, 1, 1, 1); // a PNG starts black; paper is white
	cairo_paint(cr);
	cairo_set_source_rgb(cr, 0, 0, 0);
	for (const auto &k : pg.marks) {
		if (k.shape == MARKCIRCLE)
			cairo_arc(cr, k.x + k.w / 2, k.y + k.h / 2, k.w / 2, 0, 2 * M_PI);
		else
			cairo_rectangle(cr, k.x, k.y, k.w, k.h);
		cairo_fill(cr);
	}
	for (const auto &t : pg.texts) {
		setfont(cr, t.size, t.bold);
		cairo_move_to(cr, t.x, t.y);
		cairo_show_text(cr, t.text.c_str());
	}
}

// Where a surface's bytes go: a file, and for a PNG the pHYs chunk after its header.
struct sink {
	std::FILE *f = nullptr;
	int err = 0;      // errno of the first failed write
	long written = 0; // bytes of cairo's output so far
	int dpi = 0;      // PNG only: the resolution to record
};

static void put32(unsigned char *p, unsigned long v)
{
	for (int i = 0; i < 4; i++)
		p[i] = static_cast<unsigned char>(v >> (24 - 8 * i) & 0xff);
}

static unsigned long crc32(const unsigned char *p, int n)
{
	unsigned long c = 0xffffffffUL;
	for (int i = 0; i < n; i++) {
		c ^= p[i];
		for (int b = 0; b < 8; b++)
			c = (c & 1) != 0 ? CRCPOLY ^ (c >> 1) : c >> 1;
	}
	return c ^ 0xffffffffUL;
}

// physchunk -- the chunk that tells a viewer or printer dpi pixels an inch.
static void physchunk(int dpi, unsigned char (&out)[PHYSLEN])
{
	unsigned long ppm = std::lround(dpi / METREPERINCH);
	put32(out, 9);
	std::memcpy(out + 4, "pHYs", 4);
	put32(out + 8, ppm);
	put32(out + 12, ppm);
	out[16] = 1; // unit: the metre
	put32(out + 17, crc32(out + 4, 13));
}

static bool put(sink *s, const unsigned char *data, std::size_t n)
{
	if (n > 0 && std::fwrite(data, 1, n, s->f) != n) {
		if (s->err == 0)
			s->err = errno != 0 ? errno : EIO;
		return false;
	}
	return true;
}

static cairo_status_t towrite(void *closure, const unsigned char *data, unsigned int length)
{
	auto *s = static_cast<sink *>(closure);
	std::size_t n = length;
	if (s->dpi > 0 && s->written < PNGHEAD && s->written + static_cast<long>(n) >= PNGHEAD) {
		std::size_t head = PNGHEAD - s->written;
		unsigned char phys[PHYSLEN];
		physchunk(s->dpi, phys);
		if (!put(s, data, head) || !put(s, phys, PHYSLEN))
			return CAIRO_STATUS_WRITE_ERROR;
		s->written += static_cast<long>(head);
		data += head;
		n -= head;
	}
	s->written += static_cast<long>(n);
	return put(s, data, n) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// A file being written: its name, and the temporary file beside it that holds it until
// it is complete.
struct outfile {
	std::string path, temp;
};

// opentemp -- a new file beside o->path, with the mode a new file of that name would get.
static std::FILE *opentemp(outfile *o)
{
	std::string t = o->path + ".XXXXXX";
	int fd = mkstemp(t.data());
	if (fd < 0)
		return nullptr;
	mode_t mask = umask(0);
	umask(mask);
	std::FILE *f = fchmod(fd, 0666 & ~mask) == 0 ? fdopen(fd, "wb") : nullptr;
	if (f == nullptr) {
		int e = errno;
		close(fd);
		unlink(t.c_str());
		errno = e;
		return nullptr;
	}
	o->temp = t;
	return f;
}

static std::string statuswhy(cairo_status_t st)
{
	return cairo_status_to_string(st);
}

// finish -- s's surface completed and its file closed; false and *why when either failed.
static bool finish(cairo_surface_t *surface, sink *s, const std::string &name, std::string *why)
{
	cairo_surface_finish(surface);
	cairo_status_t st = cairo_surface_status(surface);
	cairo_surface_destroy(surface);
	bool lost = std::fflush(s->f) != 0 || std::ferror(s->f) != 0;
	if (lost && s->err == 0)
		s->err = errno != 0 ? errno : EIO;
	if (s->f != stdout && std::fclose(s->f) != 0 && s->err == 0)
		s->err = errno != 0 ? errno : EIO;
	if (s->err != 0) {
		*why = "cannot write " + echoed(name) + ": " + std::strerror(s->err);
		return false;
	}
	if (st != CAIRO_STATUS_SUCCESS) {
		*why = "cannot draw " + echoed(name) + ": " + statuswhy(st);
		return false;
	}
	return true;
}

// drawall -- every page onto a PDF surface that writes to s.
static bool pdfto(const std::vector<page> &pages, const paper &p, sink *s, const std::string &name,
                  std::string *why)
{
	cairo_surface_t *surface =
	        cairo_pdf_surface_create_for_stream(towrite, s, p.width, p.height);
	cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "gage-chart");
	cairo_t *cr = cairo_create(surface);
	for (const auto &pg : pages) {
		drawpage(cr, pg);
		cairo_show_page(cr);
	}
	cairo_destroy(cr);
	return finish(surface, s, name, why);
}

// pageto -- one page as SVG or PNG onto s.
static bool pageto(const page &pg, const paper &p, int format, int dpi, sink *s,
                   const std::string &name, std::string *why)
{
	cairo_surface_t *surface = nullptr;
	double scale = 1;
	if (format == FMTSVG) {
		surface = cairo_svg_surface_create_for_stream(towrite, s, p.width, p.height);
	} else {
		scale = dpi / PTPERIN;
		surface = cairo_image_surface_create(
		        CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(p.width * scale)),
		        static_cast<int>(std::lround(p.height * scale)));
	}
	cairo_t *cr = cairo_create(surface);
	cairo_scale(cr, scale, scale);
	drawpage(cr, pg);
	cairo_show_page(cr);
	cairo_destroy(cr);
	if (format == FMTPNG && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
		s->dpi = dpi;
		cairo_surface_write_to_png_stream(surface, towrite, s);
	}
	return finish(surface, s, name, why);
}

std::string pagepath(const std::string &path, int n, int pages)
{
	if (pages == 1)
		return path;
	std::size_t slash = path.rfind('/');
	std::size_t dot = path.rfind('.');
	if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
		dot = path.size();
	return path.substr(0, dot) + "-" + std::to_string(n) + path.substr(dot);
}

bool writechart(const std::vector<page> &pages, const paper &p, int format, int dpi,
                const char *path, std::string *why)
{
	if (path == nullptr) {
		sink s;
		s.f = stdout;
		return pdfto(pages, p, &s, "standard output", why);
	}
	// An interrupt, a hang-up or a kill while the files are written waits until each is
	// renamed into place or removed: no signal leaves a temporary file behind.
	sigset_t stops, old;
	sigemptyset(&stops);
	for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
		sigaddset(&stops, sig);
	sigprocmask(SIG_BLOCK, &stops, &old);
	int nfiles = format == FMTPDF ? 1 : static_cast<int>(pages.size());
	std::vector<outfile> files;
	bool ok = true;
	for (int i = 0; ok && i < nfiles; i++) {
		files.push_back({pagepath(path, i + 1, nfiles), ""});
		sink s;
		s.f = opentemp(&files.back());
		if (s.f == nullptr) {
			*why = "cannot write " + echoed(files.back().path) + ": " +
			       std::strerror(errno);
			ok = false;
		} else if (format == FMTPDF) {
			ok = pdfto(pages, p, &s, files.back().path, why);
		} else {
			ok = pageto(pages[i], p, format, dpi, &s, files.back().path, why);
		}
	}
	for (auto &o : files) {
		if (ok && std::rename(o.temp.c_str(), o.path.c_str()) != 0) {
			*why = "cannot write " + echoed(o.path) + ": " + std::strerror(errno);
			ok = false;
		}
		if (!ok && !o.temp.empty())
			unlink(o.temp.c_str());
	}
	sigprocmask(SIG_SETMASK, &old, nullptr);
	return ok;
}
