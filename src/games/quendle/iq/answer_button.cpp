/*
 * Shows an answer's text and its right, wrong or hint mark by switching the three images on and
 * off.
 */
#include "games/quendle/iq/answer_button.h"

#include "engine/gui/image.h"
#include "engine/gui/text.h"

namespace rq::QuendleIQTest::UI {

void AnswerButton::Describe(Fields& fields) {
  fields("correctImage", correctImage);
  fields("wrongImage", wrongImage);
  fields("hintImage", hintImage);
  fields("contentAnswer", contentAnswer);
}

void AnswerButton::SetContent(std::string_view text) { contentAnswer->SetText(text); }

void AnswerButton::SetResult(bool result) { ShowOnly(result ? correctImage : wrongImage); }

// Bypasses ShowOnly, so a mark that is already showing stays.
void AnswerButton::SetHint() { hintImage->Object().SetActive(true); }

void AnswerButton::ShowOnly(Ref<Image> mark) {
  // A null mark matches none of the images, which hides them all. All three must be assigned, as
  // each is dereferenced.
  for (const Ref<Image> image : {correctImage, wrongImage, hintImage}) image->Object().SetActive(image == mark);
}

}  // namespace rq::QuendleIQTest::UI
