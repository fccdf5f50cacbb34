// Drawing the board into PB1: PB1Paint composes the whole board on a picture of PB1's size
// and hands it to PB1, which copies it once.
//
// Placeholder until the board drawing is built: a white picture. The drawing (PB1Paint with
// its local DrawCell) is filled in by a later change.
#include "uzahlo.h"

void Tform10k::PB1Paint()
{
    QPixmap picture(PB1->size());
    picture.fill(Qt::white);
    PB1->present(picture);
}
